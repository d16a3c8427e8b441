#pragma once

#include "animation/paths/path_controller.h"

namespace Orvik {

/// Cubic Bezier segments, sampled in `SetUp` so that they are followed at constant speed. Its spans lie between the
/// samples: span `i` ends on sample `i`, so the first is empty.
class BezierPathController : public BasePathController {
public:
    using BasePathController::BasePathController;

    PathPreview GizmoPath(int segment) const override;
    Vec3 GetPosition(int segment, float elapseTime, float duration) const override;
    void SetUp(float speed, bool tracksHeading, int segmentDividePerOne) override;
    Vec3 AddTime(float dt) override;
    /// Goes on from the sample that is nearest in the plane.
    void StartAtPosition(Vec3 position) override;
    /// Unlike the other kinds, it moves the controller there.
    Vec3 GetAtPosAtT(float t) override;

    /// `GetLength` under a second name.
    float GetLength2(int segment) const { return GetLength(segment); }  // NOLINT(bugprone-virtual-near-miss)
    /// The ends of the handles that shape the curve.
    std::vector<Vec3> GizmoPoints() const;
    std::vector<Vec3> GizmoLine() const { return GizmoPoints(); }

private:
    std::vector<Vec3> positions_;
};

/// A path of three nodes, of which a kind supplies the last.
struct BezierTarget {
    /// For paths that are only asked for shares of their way, where any speed will do.
    static constexpr float kSpeed = 10;
    static constexpr int kSamplesPerUnit = 10;

    Vec3 start0{0};
    Vec3 relativeNext0{0};
    Vec3 relativePre1{0};
    Vec3 pos1{0};
    Vec3 relativeNext1{0};
    Vec3 relativePre2{0};

    virtual ~BezierTarget() = default;

    virtual Vec3 TargetPos() const = 0;
    BezierPathController GetPath() const { return GetPath(start0); }
    BezierPathController GetPath(Vec3 overrideStart0, int samplesPerUnit = kSamplesPerUnit) const;

    ENGINE_RECORD(BezierTarget, (start0, relativeNext0, relativePre1, pos1, relativeNext1, relativePre2))
};

struct BezierTargetPos2 : BezierTarget {
    Vec3 pos2{0};

    Vec3 TargetPos() const override { return pos2; }

    ENGINE_TYPE(BezierTargetPos2, BezierTarget, (pos2))
};

struct BezierTargetTransform : BezierTarget {
    /// The path lies in its space; in the world's when it is null.
    Ref<Node> parent;
    Ref<Node> target;

    Vec3 TargetPos() const override;

    ENGINE_TYPE(BezierTargetTransform, BezierTarget, (parent, target))
};

/// A world position in the space of `parent`, which may be null.
inline Vec3 InSpaceOf(const Ref<Node>& parent, Vec3 world) {
    return parent ? parent->InverseTransformPoint(world) : world;
}

}  // namespace Orvik
