/*
 * Writes a recorded pose to a node, reads one back, and blends two rotations.
 */
#include "ui/presets/transform_config_data.h"

#include <glm/ext/quaternion_geometric.hpp>

namespace Orvik {

ENGINE_REGISTER(TransformConfigData, ListTransformConfigData);

void TransformConfigData::Apply(const Ref<Node>& transform, bool pos, bool scaled, bool rotate) const {
    if (pos) transform->SetLocalPosition(position);
    if (scaled) transform->SetLocalScale(scale);
    if (rotate) transform->SetRotation(glm::normalize(quaternion));
}

void TransformConfigData::Record(const Node& transform) {
    position = transform.LocalPosition();
    scale = transform.LocalScale();
    quaternion = transform.Rotation();
}

Quat BlendRotations(Quat from, Quat to, float t) {
    // A quaternion and its negative are the same rotation. A negative dot product means that the
    // negated end lies nearer, so the blend heads there.
    return glm::normalize(Lerp(from, glm::dot(from, to) < 0 ? -to : to, t));
}

}  // namespace Orvik
