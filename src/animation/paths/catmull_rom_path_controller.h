#pragma once

#include "animation/paths/path_controller.h"
#include "foundation/collections/sequence.h"

namespace Orvik {

/// A smooth curve through every node, which needs no handles. Past its end it carries on.
class CatmullRomPathController : public BasePathController {
public:
    template <class T>
    using ToVector3 = std::function<Vec3(const T&)>;

    using BasePathController::BasePathController;

    PathPreview GizmoPath(int segment) const override;
    Vec3 GetPosition(int segment, float elapseTime, float duration) const override;

    static Vec3 CatmullRom(Vec3 previous, Vec3 start, Vec3 end, Vec3 next, float elapseTime, float duration);
    static Vec3 Identity(Vec3 position) { return position; }

    /// The nodes with `slices` points between each two. A loop never ends.
    static Sequence<Vec3> NewCatmullRom(std::vector<Vec3> nodes, int slices, bool loop);

    template <class T>
    static Sequence<Vec3> NewCatmullRom(const std::vector<T>& nodes,
                                        const std::type_identity_t<ToVector3<T>>& toVector3, int slices, bool loop) {
        std::vector<Vec3> positions;
        for (const T& node : nodes) positions.push_back(toVector3(node));
        return NewCatmullRom(std::move(positions), slices, loop);
    }
};

}  // namespace Orvik
