#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// A node of a path. Its two handles are relative to `point`.
struct BezierPointVector3 {
    Vec3 point{0};
    Vec3 preAnchor{0};
    Vec3 nextAnchor{0};

    BezierPointVector3() = default;
    BezierPointVector3(Vec3 pre, Vec3 pos, Vec3 next) : point(pos), preAnchor(pre), nextAnchor(next) {}

    [[nodiscard]] BezierPointVector3 AddPos(Vec3 localPoint) const {
        return {preAnchor, point + localPoint, nextAnchor};
    }
    std::string ToStr() const;

    /// The mean of the chord and the control polygon.
    static float EstimateArcLength(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
    static float EstimateArcLength(const BezierPointVector3& a, const BezierPointVector3& b);

    ENGINE_RECORD(BezierPointVector3, (point, preAnchor, nextAnchor))
};

using PathPoints = std::vector<BezierPointVector3>;

/// A polyline for previews, with its length in the plane.
struct PathPreview {
    std::vector<Vec3> points;
    float length = 0;

    explicit PathPreview(std::vector<Vec3> line);
};

class IPath {
public:
    virtual ~IPath() = default;

    /// `segment` says how finely a curve is divided between two nodes.
    virtual PathPreview GizmoPath(int segment) const = 0;
    /// Between node `index` and the next. Raises `std::out_of_range` when there is no such segment.
    virtual Vec3 GetPosition(int index, float elapseTime, float duration) const = 0;
};

/// Turns nodes into a position for each moment, in the nodes' own space. `SetUp` comes before any timed query.
///
/// Without a length or a speed a path is over at once. Negative times give its start.
class BasePathController : public IPath {
public:
    PathPoints points;
    float totalMoveTime = 0;
    /// One for each segment.
    std::vector<float> lengths;
    /// One for each span: its own seconds, and those from the start of the path to its end.
    std::vector<float> segmentTime;
    std::vector<float> accumulatedTime;
    /// The seconds travelled, and the span that they lie in.
    float deltaTime = 0;
    int index = 0;
    /// Whether `zDegree` is kept. It is 0 for a move downwards and 90 for one to the right.
    bool rotate = false;
    float zDegree = 0;

    explicit BasePathController(PathPoints nodes) : points(std::move(nodes)) {}

    int Count() const { return Engine::Count(points); }
    Vec3 GetPositionAtPoint(int pointIndex) const { return points.at(pointIndex).point; }

    /// `segmentDividePerOne` is the samples for each unit of length, for a kind that samples.
    virtual void SetUp(float speed, bool tracksHeading, int segmentDividePerOne);
    virtual Vec3 AddTime(float dt);
    /// Raises `std::logic_error` in a kind that keeps no samples.
    virtual void StartAtPosition(Vec3 position);
    /// At the share `t` of the whole time.
    virtual Vec3 GetAtPosAtT(float t);
    /// Starts the next lap, with the time that was left over.
    virtual Vec3 RepeatTimer();
    virtual Vec3 ResetTimer();
    /// In the plane.
    virtual float GetLength(int segment) const;
    virtual bool IsFinish() const { return deltaTime >= totalMoveTime; }

protected:
    /// A segment's parameter, which goes on beyond 1.
    static float Parameter(float elapseTime, float duration) { return duration != 0 ? elapseTime / duration : 1; }

    int Segments() const { return std::max(Count() - 1, 0); }
    Vec3 EndPoint() const { return points.empty() ? Vec3(0) : points.back().point; }
    std::vector<Vec3> NodePositions() const;
    void Restart(bool tracksHeading);
    void AddSpan(float length, float speed);
    void Head(Vec3 from, Vec3 to);

private:
    int SpanAt(float time, int first) const;
    Vec3 PositionIn(int span, float time) const;

    Vec3 lastPosition_{0};
};

/// Straight from node to node.
class LinearPathController : public BasePathController {
public:
    using BasePathController::BasePathController;

    PathPreview GizmoPath(int /*segment*/) const override { return PathPreview(NodePositions()); }
    Vec3 GetPosition(int segment, float elapseTime, float duration) const override;
    float GetLength(int segment) const override;
};

}  // namespace Orvik
