/*
 * Turns nodes into positions over time. `SetUp` measures the segments and converts their lengths
 * into seconds; a timed query then finds the span that holds its moment and asks the virtual
 * `GetPosition` for the point inside it. `AddTime` advances the stored clock and span, while
 * `GetAtPosAtT` reads the same tables and leaves both alone.
 */
#include "animation/paths/path_controller.h"

#include "foundation/maths/mathematics_extensions.h"

namespace Orvik {
namespace {

using MathematicsExtensions::Magnitude2;

constexpr int kLengthSteps = 200;
/// The first heading looks this share of a segment ahead.
constexpr float kLookAhead = 0.1f;
constexpr float kHeadingToTheRight = 90;

std::string ToText(Vec3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }

}  // namespace

ENGINE_REGISTER(BezierPointVector3);

std::string BezierPointVector3::ToStr() const {
    return fmt::format("{} {} {}", ToText(point), ToText(preAnchor), ToText(nextAnchor));
}

float BezierPointVector3::EstimateArcLength(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    // Exact for a straight segment: a chord of 3 with handles at its thirds gives (3 + 1 + 1 + 1)
    // / 2 = 3.
    return (glm::distance(p0, p3) + glm::distance(p0, p1) + glm::distance(p1, p2) + glm::distance(p2, p3)) / 2;
}

float BezierPointVector3::EstimateArcLength(const BezierPointVector3& a, const BezierPointVector3& b) {
    // The handles are stored relative to their nodes, so each is added to its own node first.
    return EstimateArcLength(a.point, a.point + a.nextAnchor, b.point + b.preAnchor, b.point);
}

PathPreview::PathPreview(std::vector<Vec3> line) : points(std::move(line)), length(Magnitude2(points)) {}

void BasePathController::SetUp(float speed, bool tracksHeading, int /*segmentDividePerOne*/) {
    Restart(tracksHeading);
    for (int i = 0; i < Segments(); ++i) AddSpan(lengths.emplace_back(GetLength(i)), speed);
    // With fewer than two nodes there is no segment 0, and asking for a point on it would raise.
    if (!rotate || lengths.empty()) return;
    lastPosition_ = GetPositionAtPoint(0);
    Head(lastPosition_, GetPosition(0, kLookAhead, 1));
}

void BasePathController::Restart(bool tracksHeading) {
    rotate = tracksHeading;
    deltaTime = 0;
    index = 0;
    totalMoveTime = 0;
    lengths.clear();
    segmentTime.clear();
    accumulatedTime.clear();
}

void BasePathController::AddSpan(float length, float speed) {
    // Without a positive speed the span lasts 0 seconds, which also avoids a division by zero.
    totalMoveTime += segmentTime.emplace_back(speed > 0 ? length / speed : 0);
    // Lengths of 10 and 20 at speed 10 give spans of 1 and 2 seconds, and ends at 1 and 3.
    accumulatedTime.push_back(totalMoveTime);
}

Vec3 BasePathController::AddTime(float dt) {
    deltaTime += dt;
    // This also covers a path without spans, whose empty tables must not be read below.
    if (totalMoveTime <= 0) return EndPoint();
    // The search goes on from the current span and only moves forward. Whoever sets the clock back
    // must also set `index` to 0, as the two timer methods do.
    index = SpanAt(deltaTime, index);
    const Vec3 position = PositionIn(index, deltaTime);
    if (rotate) Head(std::exchange(lastPosition_, position), position);
    return position;
}

Vec3 BasePathController::GetAtPosAtT(float t) {
    if (t >= 1 || totalMoveTime <= 0) return EndPoint();
    const float time = totalMoveTime * t;
    return PositionIn(SpanAt(time, 0), time);
}

int BasePathController::SpanAt(float time, int first) const {
    // A moment right on a boundary belongs to the span that ends there. The last span takes
    // whatever lies beyond the path.
    int span = first;
    while (span < Engine::Count(accumulatedTime) - 1 && time > accumulatedTime.at(span)) ++span;
    return span;
}

Vec3 BasePathController::PositionIn(int span, float time) const {
    const float began = span > 0 ? accumulatedTime.at(span - 1) : 0;
    // With spans of 1 and 2 seconds, the moment 2.5 lies in span 1, which began at 1, so it is 1.5
    // seconds into 2.
    return GetPosition(span, std::max(time - began, 0.0f), segmentTime.at(span));
}

void BasePathController::StartAtPosition(Vec3 /*position*/) {
    throw std::logic_error("StartAtPosition is not implemented for this kind of path");
}

Vec3 BasePathController::RepeatTimer() {
    index = 0;
    // A lap of 3 seconds that was left at 3.2 goes on at 0.2.
    deltaTime -= totalMoveTime;
    return AddTime(0);
}

Vec3 BasePathController::ResetTimer() {
    index = 0;
    deltaTime = 0;
    return AddTime(0);
}

float BasePathController::GetLength(int segment) const {
    std::array<Vec3, kLengthSteps - 1> inner;
    for (int k = 1; k < kLengthSteps; ++k) inner[k - 1] = GetPosition(segment, static_cast<float>(k), kLengthSteps);
    return Magnitude2(inner);
}

std::vector<Vec3> BasePathController::NodePositions() const {
    std::vector<Vec3> positions;
    for (const BezierPointVector3& node : points) positions.push_back(node.point);
    return positions;
}

void BasePathController::Head(Vec3 from, Vec3 to) {
    // Not wrapped: a move upwards gives 180, and one to the left can give 270.
    zDegree = std::atan2(to.y - from.y, to.x - from.x) * kRadToDeg + kHeadingToTheRight;
}

Vec3 LinearPathController::GetPosition(int segment, float elapseTime, float duration) const {
    return Lerp(GetPositionAtPoint(segment), GetPositionAtPoint(segment + 1), Parameter(elapseTime, duration));
}

float LinearPathController::GetLength(int segment) const {
    // A straight segment needs no sampling, so this replaces the base's stepwise measure.
    return Magnitude2(GetPositionAtPoint(segment), GetPositionAtPoint(segment + 1));
}

}  // namespace Orvik
