#pragma once

#include "animation/core/base_rx_animator.h"
#include "binding/core/toggle_script.h"

namespace Engine {
class Camera;
class Canvas;
}  // namespace Engine

namespace Orvik {

class BaseBooleanActionScript;
class ProgressScript;
class RxAnimator;

/// Is put somewhere and shown by a sequence.
class RxSetPosAnimator : public BaseRxAnimatorInOnly {
public:
    Vec3 adjustment{0};

    RxSetPosAnimator& SetPos(float x, float y, float z);
    RxSetPosAnimator& SetPosLocal(float x, float y, float z);

protected:
    Routine ThisDoAnimate_In() override;
    Routine ThisDoAnimate_InThenOut() override { co_await NextFrame(); }

    ENGINE_TYPE(RxSetPosAnimator, BaseRxAnimatorInOnly, (adjustment))
};

ENGINE_ENUM(RxSequenceAction2, SetPosition, Move, ScaleTo, RotateTo, TriggerActionTrue, TriggerActionFalse,
            MoveToTarget, MoveToInject, TriggerInjectScript, RunProgressScript, SetProgressScript, StartAnimation);

/// One step of a sequence.
struct RxSequenceNode2 {
    RxSequenceAction2 action = RxSequenceAction2::SetPosition;
    float delayBefore = 0;
    float delayAfter = 0;
    float time = 0;
    bool setStartValue = false;
    Vec3 startValue{0};
    /// The end value, or an offset from a target or an injected point.
    Vec3 value3{0};
    /// x picks from the list that the action uses, and y the injected point of `TriggerInjectScript`.
    Vec3Int indexes{0};
    /// Left out after the first lap.
    bool once = false;
    /// Which of the animator's curves `RunProgressScript` follows; negative for none.
    int curve = -1;

    ENGINE_RECORD(RxSequenceNode2,
                  (action, delayBefore, delayAfter, time, setStartValue, startValue, value3, indexes, once, curve))
};

struct RxSequenceNode2Collection {
    std::string key;
    std::vector<RxSequenceNode2> nodes;

    ENGINE_RECORD(RxSequenceNode2Collection, (key, nodes))
};

/// Plays a list of keyframes linearly and in game time, as a tutorial's hand does. An index outside its list ends the
/// run with an error.
class RxSequenceAnimator2 : public BaseRxAnimatorInOnly {
public:
    bool loop = true;
    /// Has no effect.
    std::vector<RxSequenceNode2> nodes;
    RxSequenceNode2Collection action;
    std::vector<RxSequenceNode2Collection> otherActions;
    std::vector<Curve> curves;
    std::vector<Ref<Engine::Node>> targets;
    std::vector<Ref<Engine::Node>> rtTargets;
    Toggles triggers;
    std::vector<Ref<RxSetPosAnimator>> triggersPos;
    std::vector<Ref<ProgressScript>> progressScripts;
    /// Has no effect.
    std::vector<Ref<BaseBooleanActionScript>> actionScripts;
    std::vector<Ref<Engine::Node>> turnOffs;
    std::vector<Ref<RxAnimator>> anims;
    /// If set, the moves to `rtTargets` and to injected points drive its anchored position.
    Ref<Engine::Node> rt;
    bool isLocalPos = false;
    /// Has no effect.
    int testsequence = 0;

    bool HasOut() const override { return true; }

    /// Plays the selected collection, and then selects `action` again.
    void Animator_In() override;
    /// Selects and plays `action` for 0, else one of `otherActions`, counted from 1.
    void Animator_In2(int overrideNode);
    const RxSequenceNode2Collection& Node() const;
    const std::vector<Ref<Engine::Node>>& Targets() const { return targets; }
    RxSequenceAnimator2& Inject(std::vector<Vec3> points);
    void TurnOff();

protected:
    Routine ThisDoAnimate_In() override;

private:
    Routine PlayLap(std::vector<RxSequenceNode2> lap);
    /// Does what happens at once, and returns the rest.
    Routine Perform(const RxSequenceNode2& step);
    Routine MoveToTarget(const RxSequenceNode2& step);
    Routine MoveToInject(const RxSequenceNode2& step);
    Routine RunProgress(RxSequenceNode2 step);
    void ShowAtInjectedPoint(const RxSequenceNode2& step);

    int overrideNode_ = 0;
    std::vector<Vec3> injectValues_;

    ENGINE_TYPE(RxSequenceAnimator2, BaseRxAnimatorInOnly,
                (loop, nodes, action, otherActions, overrideNode_, curves, targets, rtTargets, triggers, triggersPos,
                 progressScripts, actionScripts, turnOffs, anims, rt, injectValues_, isLocalPos, testsequence))
};

/// Starts a sequence on the places where things of the world appear on a canvas.
class RxSequenceAnimator2_InjectAndPlay : public BaseFrameworkView {
public:
    Ref<Canvas> canvas;
    Ref<Camera> cam;
    Ref<RxSequenceAnimator2> anim;
    /// For the editing aids.
    std::vector<Ref<Node>> tfs;
    Ref<Node> rt;
    Ref<Node> target;

    Ref<RxSequenceAnimator2> SequenceAnimator() const { return anim; }
    void StartInjectAnimator(const std::vector<Ref<Node>>& items, int collection);
    template <std::derived_from<Component> Item>
    void StartInjectAnimator(const std::vector<Ref<Item>>& items, int collection) {
        std::vector<Ref<Node>> nodes;
        for (const auto& item : items) nodes.emplace_back(item->GetNode());
        StartInjectAnimator(nodes, collection);
    }
    void Stop();

    /// Puts `rt` on `target`.
    void LogCustom() override;
    /// Injects `tfs`, and puts the animator on one of them.
    void LogCustomInt(int value) override;

private:
    std::vector<Vec3> OnCanvas(const std::vector<Ref<Node>>& items) const;

    ENGINE_TYPE(RxSequenceAnimator2_InjectAndPlay, BaseFrameworkView, (canvas, cam, anim, tfs, rt, target))
};

}  // namespace Orvik
