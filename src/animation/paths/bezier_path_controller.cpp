/*
 * Samples a chain of cubic Bezier segments and moves along the samples at a given speed. SetUp
 * fills the positions and their times, which AddTime then searches, so it has to run first and
 * again after the points change. AddTime moves deltaTime and index forward and blends between two
 * neighbouring samples. GetAtPosAtT and StartAtPosition write the same two fields, so both also
 * move the playback.
 */
#include "animation/paths/bezier_path_controller.h"

#include "foundation/maths/mathematics_extensions.h"
#include "foundation/maths/vector_helpers.h"

namespace Orvik {
namespace {

/// Far finer than any screen, and a bound on what a stray coordinate can cost.
constexpr int kMostSamplesPerSegment = 4096;
constexpr float kShortestHandle = 0.001f;

// Only x and y count, so a handle that points purely along z is not visible.
bool IsVisible(Vec3 handle) { return std::abs(handle.x) > kShortestHandle || std::abs(handle.y) > kShortestHandle; }

}  // namespace

ENGINE_REGISTER(BezierTarget, BezierTargetPos2, BezierTargetTransform);

PathPreview BezierPathController::GizmoPath(int segment) const {
    std::vector<Vec3> line;
    if (!points.empty()) line.push_back(GetPositionAtPoint(0));
    for (int i = 0; i < Segments(); ++i) {
        for (int k = 1; k < segment; ++k)
            line.push_back(GetPosition(i, static_cast<float>(k), static_cast<float>(segment)));
    }
    return PathPreview(std::move(line));
}

// Segment i runs from point i to point i + 1, and the anchors are offsets from their own points.
// The last point starts no segment, so its index raises std::out_of_range.
Vec3 BezierPathController::GetPosition(int segment, float elapseTime, float duration) const {
    const BezierPointVector3& from = points.at(segment);
    const BezierPointVector3& to = points.at(segment + 1);
    return OrvikExtensions::CalculateCubicBezierPoint(Parameter(elapseTime, duration), from.point,
                                                      from.point + from.nextAnchor, to.point + to.preAnchor, to.point);
}

void BezierPathController::SetUp(float speed, bool tracksHeading, int segmentDividePerOne) {
    Restart(tracksHeading);
    positions_.clear();
    if (points.empty()) return;

    positions_.push_back(GetPositionAtPoint(0));
    // The first sample gets an empty span, so that the time lists share their indices with
    // positions_.
    AddSpan(0, speed);
    for (int i = 0; i < Segments(); ++i) {
        const float length = lengths.emplace_back(BezierPointVector3::EstimateArcLength(points[i], points[i + 1]));
        // A length of 2.5 at 10 samples per unit gives 25 samples.
        const int samples =
            std::min(CeilToInt(length * static_cast<float>(segmentDividePerOne)), kMostSamplesPerSegment);
        for (int k = 1; k <= samples; ++k) {
            const Vec3 sample = GetPosition(i, static_cast<float>(k), static_cast<float>(samples));
            // The span must be added before the sample is pushed, while back() is still the
            // previous one.
            AddSpan(glm::distance(positions_.back(), sample), speed);
            positions_.push_back(sample);
        }
    }
    if (rotate && positions_.size() > 1) Head(positions_[0], positions_[1]);
}

Vec3 BezierPathController::AddTime(float dt) {
    deltaTime += dt;
    if (positions_.size() < 2) return EndPoint();

    const auto first = accumulatedTime.begin();
    // At least 1, so that a sample before it exists. Starting from the current index means the
    // search never goes back, even if the time does.
    const int earliest = Clamp(index, 1, Engine::Count(positions_) - 1);
    // Leaving out the last time makes the search stop on the last sample. With times 0, 1, 2, 3, a
    // deltaTime of 1.5 gives index 2, and 9 gives index 3.
    index = static_cast<int>(std::upper_bound(first + earliest, accumulatedTime.end() - 1, deltaTime) - first);

    const Vec3 from = positions_[index - 1];
    const Vec3 to = positions_[index];
    if (rotate) Head(from, to);
    if (IsFinish()) return to;
    return Lerp(from, to, TimeFraction(deltaTime - accumulatedTime[index - 1], segmentTime[index]));
}

Vec3 BezierPathController::GetAtPosAtT(float t) {
    // Both are reset because AddTime adds to the time and searches only forward, so an earlier t
    // would otherwise not be found.
    deltaTime = 0;
    index = 0;
    return AddTime(totalMoveTime * t);
}

void BezierPathController::StartAtPosition(Vec3 position) {
    const int samples = Engine::Count(positions_);
    if (samples < 2) return;
    const auto distance = [position](Vec3 sample) { return MathematicsExtensions::Magnitude2(position, sample); };
    index = static_cast<int>(std::ranges::min_element(positions_, {}, distance) - positions_.begin());
    // The index names the sample being moved towards. If sample 3 of 10 is nearest, it becomes 4
    // and the time that of sample 3.
    if (index < samples - 2) ++index;
    deltaTime = accumulatedTime[std::max(index - 1, 0)];
}

std::vector<Vec3> BezierPathController::GizmoPoints() const {
    std::vector<Vec3> ends;
    for (int i = 0; i < Count(); ++i) {
        const BezierPointVector3& node = points[i];
        if (i > 0 && IsVisible(node.preAnchor)) ends.push_back(node.point + node.preAnchor);
        if (i < Count() - 1 && IsVisible(node.nextAnchor)) ends.push_back(node.point + node.nextAnchor);
    }
    return ends;
}

// Builds two segments, from overrideStart0 through pos1 to the target, and returns them already
// sampled. The outer anchors are zero because no segment uses them.
BezierPathController BezierTarget::GetPath(Vec3 overrideStart0, int samplesPerUnit) const {
    BezierPathController path({{Vec3(0), overrideStart0, relativeNext0},
                               {relativePre1, pos1, relativeNext1},
                               {relativePre2, TargetPos(), Vec3(0)}});
    path.SetUp(kSpeed, false, samplesPerUnit);
    return path;
}

Vec3 BezierTargetTransform::TargetPos() const { return InSpaceOf(parent, target->Position()); }

}  // namespace Orvik
