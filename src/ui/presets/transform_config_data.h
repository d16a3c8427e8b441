#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// A recorded pose. The position and the scale are local; the rotation is in world space.
struct TransformConfigData {
    float aspect = 0;
    Vec3 position{0};
    Vec3 scale{0};
    Quat quaternion{1, 0, 0, 0};
    /// An orthographic size, or a field of view in degrees.
    float camSize = 0;

    void Apply(const Ref<Node>& transform, bool pos, bool scaled, bool rotate) const;
    /// Takes the position, the scale and the rotation.
    void Record(const Node& transform);

    ENGINE_RECORD(TransformConfigData, (aspect, position, scale, quaternion, camSize))
};

struct ListTransformConfigData {
    std::string name;
    std::vector<TransformConfigData> list;

    ENGINE_RECORD(ListTransformConfigData, (name, list))
};

/// The normalised straight blend, the short way round. `t` is clamped.
Quat BlendRotations(Quat from, Quat to, float t);

}  // namespace Orvik
