/*
 * Edits the path of the mover on the same node, mostly by reading where that node has been put.
 * The commands that reshape the path change the mover's data and then call its `Init`, because it
 * flies along a copy of its nodes. The node can also be held at a share of the flight, and the
 * whole path drawn as strokes.
 */
#include "animation/paths/path_editing_aid.h"

#include "animation/paths/rx_bezier_move.h"
#include "engine/ui/canvas.h"

namespace Orvik {
namespace {

constexpr int kPreviewSteps = 100;

}  // namespace

ENGINE_REGISTER(RxBezierMoveTest);
ENGINE_REGISTER_METHODS(RxBezierMoveTest, Init, TargetPosition, NextAnchor, NextPreAnchor, ResetPreAnchor,
                        SetLocalPoint, SetScale);

// An `RxBezierMove` must sit on the same node, since the result is dereferenced at once.
RxBezierMove& RxBezierMoveTest::Mover() const { return *GetComponent<RxBezierMove>(); }

void RxBezierMoveTest::Init() {
    Mover().Init();
    GetNode().SetLocalPosition(Mover().localAppear.localPoint);
}

void RxBezierMoveTest::TargetPosition() { GetNode().SetLocalPosition(Mover().TargetPos()); }

void RxBezierMoveTest::NextAnchor() {
    RxBezierMove& mover = Mover();
    mover.listPoints.at(0).nextAnchor = GetNode().LocalPosition() - mover.localAppear.localPoint;
    mover.Init();
}

void RxBezierMoveTest::NextPreAnchor() {
    RxBezierMove& mover = Mover();
    Vec3& handle = mover.listPoints.at(1).preAnchor;
    handle = mover.TargetTransform()->InverseTransformPoint(GetNode().Position()) - mover.listPoints.back().point;
    mover.Init();
}

void RxBezierMoveTest::ResetPreAnchor() {
    // A zero handle coincides with its node. `at` raises if the mover has fewer than two nodes.
    Mover().listPoints.at(1).preAnchor = Vec3(0);
    Mover().Init();
}

void RxBezierMoveTest::SetLocalPoint() {
    Mover().localAppear.localPoint = GetNode().LocalPosition();
    Mover().Init();
}

void RxBezierMoveTest::SetScale() { Mover().SetCurrentScale(); }

void RxBezierMoveTest::OnUpdate() {
    // A mover with too few nodes has no path, and the node is then left where it is.
    if (move && Mover().Initialized()) Mover().SetAtT(progress);
}

std::vector<RxBezierMoveTest::Line> RxBezierMoveTest::GizmoLines() const {
    RxBezierMove& mover = Mover();
    std::vector<Line> lines;
    const std::vector<Vec3> ends = mover.GetGizmoVerticeLines();
    // The mover puts the popping out first, so pair 0 is yellow and the handles are red.
    for (int i = 0; i + 1 < Count(ends); i += 2)
        lines.push_back({ends[i], ends[i + 1], i == 0 ? Color::Yellow : Color::Red});

    // Steps are equal shares of time and pass through the mover's `curve`, so longer strokes mean
    // faster flight.
    const auto at = [&](int step) { return mover.GetPosAtT(static_cast<float>(step) / kPreviewSteps); };
    for (int i = 0; i < kPreviewSteps; ++i) lines.push_back({at(i), at(i + 1), Color::Green});
    return lines;
}

}  // namespace Orvik
