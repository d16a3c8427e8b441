/*
 * Plays steps one after another on a node, or on `rt` for some moves. `Animator_In2` selects a
 * collection, `ThisDoAnimate_In` copies its steps and repeats them as laps, `PlayLap` adds the
 * delays, and `Perform` turns each step into an instant effect or a routine to wait for. Pose
 * changes over time go through `Blend`, which works on whichever `PoseChannel` it is given. Points
 * must be injected before a step uses them; `RxSequenceAnimator2_InjectAndPlay` does so from
 * canvas positions just before it starts the sequence.
 */
#include "animation/sequences/rx_sequence_animator2.h"

#include "animation/core/timed_loop.h"
#include "animation/frames/frame_triggers.h"
#include "animation/transitions/rx_animator.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "foundation/scene/screen_space.h"
#include "ui/progress/progress_script.h"

namespace Orvik {
namespace {

/// One part of a node's pose.
struct PoseChannel {
    Vec3 (*get)(const Node&);
    void (*set)(Node&, Vec3);
};

// Wraps a getter and a setter of `Node`; the lambdas capture nothing, so they convert to the plain
// function pointers that a channel holds.
template <auto kGet, auto kSet>
constexpr PoseChannel kChannel{[](const Node& node) { return (node.*kGet)(); },
                               [](Node& node, Vec3 value) { (node.*kSet)(value); }};

constexpr PoseChannel kWorldPosition = kChannel<&Node::Position, &Node::SetPosition>;
constexpr PoseChannel kLocalPosition = kChannel<&Node::LocalPosition, &Node::SetLocalPosition>;
constexpr PoseChannel kScale = kChannel<&Node::LocalScale, &Node::SetLocalScale>;
constexpr PoseChannel kAngles = kChannel<&Node::EulerAngles, &Node::SetEulerAngles>;
// Anchored positions are flat, so z reads as 0 and is dropped on writing.
constexpr PoseChannel kAnchoredPosition{[](const Node& node) { return Vec3(node.AnchoredPosition(), 0); },
                                        [](Node& node, Vec3 value) { node.SetAnchoredPosition(Vec2(value)); }};

PoseChannel PositionChannel(bool local) { return local ? kLocalPosition : kWorldPosition; }

/// Whether the first frame of a blend still shows its start.
enum class Opening { AtStart, OneFrameIn };

// Takes its arguments by value because the coroutine outlives the call that made it. Without
// `start` it sets out from the pose found when it begins to run.
Routine Blend(Ref<Node> node, PoseChannel channel, std::optional<Vec3> start, Vec3 to, float seconds, Opening opening) {
    const Vec3 from = start.value_or(channel.get(*node));
    const auto draw = [&](float share) { channel.set(*node, Lerp(from, to, share)); };
    co_await (opening == Opening::AtStart ? TrailingLoop(seconds, FirstStep::Now, draw)
                                          : TimedLoop(seconds, FirstStep::Now, draw));
    // Puts the exact end in place, whatever share the loop drew last.
    channel.set(*node, to);
}

std::optional<Vec3> StartOf(const RxSequenceNode2& step) {
    return step.setStartValue ? std::optional(step.startValue) : std::nullopt;
}

// Gives the target's position in the space of the node's parent, or in world space for a node
// without one.
Vec3 PositionBeside(const Node& node, const Node& target) {
    return node.Parent() ? node.Parent()->InverseTransformPoint(target.Position()) : target.Position();
}

}  // namespace

ENGINE_REGISTER(RxSetPosAnimator, RxSequenceNode2, RxSequenceNode2Collection, RxSequenceAnimator2,
                RxSequenceAnimator2_InjectAndPlay);
ENGINE_REGISTER_METHODS(RxSequenceAnimator2, Animator_In2, TurnOff);
ENGINE_REGISTER_METHODS(RxSequenceAnimator2_InjectAndPlay, Stop);

RxSetPosAnimator& RxSetPosAnimator::SetPos(float x, float y, float z) {
    GetNode().SetPosition(Vec3(x, y, z) + adjustment);
    return *this;
}

RxSetPosAnimator& RxSetPosAnimator::SetPosLocal(float x, float y, float z) {
    GetNode().SetLocalPosition(Vec3(x, y, z) + adjustment);
    return *this;
}

Routine RxSetPosAnimator::ThisDoAnimate_In() {
    Activate();
    co_await NextFrame();
}

void RxSequenceAnimator2::Animator_In() {
    // The selection is cleared only after this call, since the routine it starts picks its steps
    // through `Node()`.
    BaseRxAnimatorInOnly::Animator_In();
    overrideNode_ = 0;
}

// Leaves the selection standing, so the next plain `Animator_In` plays the same collection once
// more before going back to `action`.
void RxSequenceAnimator2::Animator_In2(int overrideNode) {
    overrideNode_ = overrideNode;
    BaseRxAnimatorInOnly::Animator_In();
}

const RxSequenceNode2Collection& RxSequenceAnimator2::Node() const {
    // With 2 selected this is `otherActions[1]`; a number past the list, or a negative one,
    // throws.
    return overrideNode_ == 0 ? action : otherActions.at(overrideNode_ - 1);
}

RxSequenceAnimator2& RxSequenceAnimator2::Inject(std::vector<Vec3> points) {
    injectValues_ = std::move(points);
    return *this;
}

void RxSequenceAnimator2::TurnOff() {
    Deactivate();
    ForEachPresent(turnOffs, [](Engine::Node& node) { node.SetActive(false); });
}

Routine RxSequenceAnimator2::ThisDoAnimate_In() {
    SetActiveIfManaged(true);
    // A copy, so that dropping the `once` steps below leaves the collection whole for the next
    // run.
    std::vector<RxSequenceNode2> lap = Node().nodes;
    if (lap.empty()) Log::Error("not valid nodes");

    while (!lap.empty() && GetNode().ActiveInHierarchy()) {
        const auto firstFrame = Time::FrameCount();
        co_await PlayLap(lap);
        if (!loop) break;
        // A lap of instant steps takes no time; without this wait it would repeat forever within
        // one frame.
        if (Time::FrameCount() == firstFrame) co_await NextFrame();
        std::erase_if(lap, [](const RxSequenceNode2& step) { return step.once; });
    }
}

Routine RxSequenceAnimator2::PlayLap(std::vector<RxSequenceNode2> lap) {
    for (const RxSequenceNode2& step : lap) {
        co_await WaitIfPositive(step.delayBefore);
        co_await Perform(step);
        co_await WaitIfPositive(step.delayAfter);
    }
}

Routine RxSequenceAnimator2::Perform(const RxSequenceNode2& step) {
    using Kind = RxSequenceAction2;
    const int x = step.indexes.x;
    const auto blend = [&](PoseChannel channel) {
        return Blend(GetNode(), channel, StartOf(step), step.value3, step.time, Opening::AtStart);
    };
    switch (step.action) {
        case Kind::Move: return blend(PositionChannel(isLocalPos));
        case Kind::ScaleTo: return blend(kScale);
        case Kind::RotateTo: return blend(kAngles);
        case Kind::MoveToTarget: return MoveToTarget(step);
        case Kind::MoveToInject: return MoveToInject(step);
        case Kind::RunProgressScript: return RunProgress(step);
        case Kind::SetPosition: PositionChannel(isLocalPos).set(GetNode(), step.value3); return {};
        case Kind::TriggerInjectScript: ShowAtInjectedPoint(step); return {};
        case Kind::TriggerActionTrue:
        case Kind::TriggerActionFalse:
            // An index outside the list is passed over here, whereas the lists read with `at`
            // throw.
            if (HasIndex(triggers, x) && IsPresent(triggers[x]))
                triggers[x]->OnChanged(step.action == Kind::TriggerActionTrue);
            return {};
        case Kind::SetProgressScript:
            if (IsPresent(progressScripts.at(x))) progressScripts[x]->OnChanged(step.value3.x);
            return {};
        case Kind::StartAnimation:
            // Only started, not waited for, so the sequence goes on while it plays.
            if (IsPresent(anims.at(x))) anims[x]->Animator_In();
            return {};
    }
    throw std::out_of_range("action");
}

// Ignores `setStartValue` and sets out from the current pose. The target is read once, so its
// later movement is not followed.
Routine RxSequenceAnimator2::MoveToTarget(const RxSequenceNode2& step) {
    const Ref<Engine::Node> target = (rt ? rtTargets : targets).at(step.indexes.x);
    if (!IsPresent(target)) return {};
    if (!rt) return Blend(GetNode(), kWorldPosition, {}, target->Position() + step.value3, step.time, Opening::AtStart);
    return Blend(rt, kAnchoredPosition, {}, PositionBeside(*rt, *target) + step.value3, step.time, Opening::OneFrameIn);
}

Routine RxSequenceAnimator2::MoveToInject(const RxSequenceNode2& step) {
    const Vec3 to = injectValues_.at(step.indexes.x) + step.value3;
    if (rt) return Blend(rt, kAnchoredPosition, StartOf(step), to, step.time, Opening::OneFrameIn);
    return Blend(GetNode(), PositionChannel(isLocalPos), StartOf(step), to, step.time, Opening::OneFrameIn);
}

// Copies the step, which the loop's lambda still reads on each draw after this call has returned.
Routine RxSequenceAnimator2::RunProgress(RxSequenceNode2 step) {
    const Ref<ProgressScript> display = progressScripts.at(step.indexes.x);
    if (!IsPresent(display)) co_return;
    if (step.setStartValue) display->OnChanged(step.startValue.x);
    co_await TrailingLoop(step.time, FirstStep::Now, [&](float share) {
        display->OnChanged(step.curve < 0 ? share : curves.at(step.curve).Evaluate(share));
    });
    // Ends full even if the curve ends elsewhere.
    display->OnChanged(1);
}

void RxSequenceAnimator2::ShowAtInjectedPoint(const RxSequenceNode2& step) {
    const Ref<RxSetPosAnimator> marker = triggersPos.at(step.indexes.x);
    if (!IsPresent(marker)) return;
    // The marker adds its own `adjustment` on top: point (2, 0, 0), offset (0, 1, 0) and
    // adjustment (0, 0.5, 0) give world position (2, 1.5, 0).
    const Vec3 point = injectValues_.at(step.indexes.y) + step.value3;
    marker->Activate();
    marker->SetPos(point.x, point.y, point.z).Animator_In();
}

void RxSequenceAnimator2_InjectAndPlay::StartInjectAnimator(const std::vector<Ref<Node>>& items, int collection) {
    // Comes first because the laps run only while the animator is active in the hierarchy, which
    // this node may control.
    GetNode().SetActive(true);
    if (IsPresent(anim)) anim->Inject(OnCanvas(items)).Animator_In2(collection);
}

void RxSequenceAnimator2_InjectAndPlay::Stop() {
    GetNode().SetActive(false);
    if (IsPresent(anim)) anim->StopAnim();
}

void RxSequenceAnimator2_InjectAndPlay::LogCustom() { rt->SetAnchoredPosition(Vec2(PositionBeside(*rt, *target))); }

void RxSequenceAnimator2_InjectAndPlay::LogCustomInt(int value) {
    const std::vector<Vec3> points = OnCanvas(tfs);
    anim->Inject(points).GetNode().SetAnchoredPosition(Vec2(points.at(value)));
}

// Measures where the items appear at this moment; the points do not follow them afterwards.
std::vector<Vec3> RxSequenceAnimator2_InjectAndPlay::OnCanvas(const std::vector<Ref<Node>>& items) const {
    std::vector<Vec3> points;
    points.reserve(items.size());
    for (const auto& item : items) {
        points.emplace_back(OrvikExtensions::WorldToAnchorPos(cam, item->Position(), canvas->GetNode().Size()), 0);
    }
    return points;
}

}  // namespace Orvik
