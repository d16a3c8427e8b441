/*
 * Runs motions that three numbers start: an endless spin, a delayed hide and a shuttle between two
 * local positions. The endless ones go through `Run`, which holds a single routine, so a new call
 * replaces the motion under way. The shuttle takes its start pose and heading from `type`, then
 * waits, then moves.
 */
#include "animation/tweens/parameter_scripts.h"

#include "animation/core/timed_loop.h"

namespace Orvik {

ENGINE_REGISTER(Point3FloatScript, RotateParameterScript, SetActiveParameterScript, BaseTweenParameterScript,
                TweenParameterScript, TweenParameterScript2);
ENGINE_REGISTER_METHODS(Point3FloatScript, SetDefault, SetParam);

void Point3FloatScript::OnEnable() {
    if (autoStartDefault) SetDefault();
}

void Point3FloatScript::Run(Routine routine) {
    // The old routine ends before the new one starts, or both would write the pose in each frame.
    run_.Dispose();
    run_ = StartWorldRoutine(std::move(routine)).AddTo(UntilDisabled());
}

Routine RotateParameterScript::Spin(float delay) {
    for (co_await WaitIfPositive(delay);; co_await NextFrame()) {
        GetNode().SetRotation(GetNode().Rotation() * FromEuler(rotateVector));
    }
}

void SetActiveParameterScript::SetParam(Point3Float parameter) {
    if (parameter.y >= 0) return;
    if (parameter.x > 0) {
        After(parameter.x, [this] { GetNode().SetActive(false); });
    } else {
        GetNode().SetActive(false);
    }
}

void BaseTweenParameterScript::SetParam(Point3Float parameter) {
    // `Begin` runs here and not inside the routine, so a type with a fixed start jumps there at
    // once and rests there during the delay.
    Run(Shuttle(Begin(), parameter.x, parameter.y > 0 ? parameter.y : defaultSpeed));
}

bool BaseTweenParameterScript::Begin() {
    switch (type) {
        case TweenType::FromCurrentToPos1ThenPos2:
        case TweenType::FromCurrentToPos2ThenPos1: return type == CurrentToPos2();
        case TweenType::FromPos1ToPos2: GetNode().SetLocalPosition(pos1); return true;
        case TweenType::FromPos2ToPos1: GetNode().SetLocalPosition(pos2); return false;
    }
    throw std::out_of_range("type");
}

Routine BaseTweenParameterScript::Shuttle(bool toPos2, float delay, float speed) {
    co_await WaitIfPositive(delay);
    Vec3 source = toPos2 ? pos1 : pos2;
    Vec3 target = toPos2 ? pos2 : pos1;
    for (Node& node = GetNode();; co_await NextFrame()) {
        const float step = Time::Delta() * speed;
        const float distance = glm::distance(node.LocalPosition(), target);
        if (distance > step) {
            node.SetLocalPosition(MoveTowards(node.LocalPosition(), target, step));
        } else {
            // What is left of the step is spent on the way back, which keeps the speed even at the
            // turn: with a step of 3 and 1 to go, the node ends 2 past the turn.
            node.SetLocalPosition(MoveTowards(target, source, step - distance));
            std::swap(source, target);
        }
    }
}

void TweenParameterScript2::SetParam(Point3Float parameter) {
    if (resetStartPos) GetNode().SetLocalPosition(startPos);
    BaseTweenParameterScript::SetParam(parameter);
}

void TweenParameterScript2::LoadPos() {
    BaseTweenParameterScript::LoadPos();
    startPos = GetNode().LocalPosition();
}

}  // namespace Orvik
