#pragma once

#include "binding/actions/base_action_script.h"

/// Actions that start animators, or move their own node.

namespace Orvik {

class BaseRxAnimator;
class PoolItem;

class ActionScriptStartRx : public BaseActionScript {
public:
    std::vector<Ref<BaseRxAnimator>> moveIns;
    std::vector<Ref<BaseRxAnimator>> moveOuts;

    void DoAction() override;

    ENGINE_TYPE(ActionScriptStartRx, BaseActionScript, (moveIns, moveOuts))
};

/// Started with true it puts animators where their in ends, and with false where it starts.
class ActionScriptToggleRxResetSetAtIn : public BaseBaseActionScript {
public:
    std::vector<Ref<BaseRxAnimator>> anims;

    using BaseBaseActionScript::StartAction;
    void StartAction(bool value) override;

    ENGINE_TYPE(ActionScriptToggleRxResetSetAtIn, BaseBaseActionScript, (anims))
};

/// Tosses its node, as a coin out of a chest. Each pair of fields is a range to draw from.
class ActionScriptSwayoJump : public BaseActionScript {
public:
    /// Whether the point drawn from `fromFrom` and `fromTo` is unused, the start, or added to the position.
    ENGINE_NESTED_ENUM(ResetType, None, Reset, Add);

    bool startOnEnable = false;
    ResetType resetFrom = ResetType::None;
    Vec3 fromFrom{0};
    Vec3 fromTo{0};
    Vec3 targetFrom{0};
    Vec3 targetTo{0};
    bool setRotation = false;
    Vec3 eulerFrom{0};
    Vec3 eulerTo{0};
    /// Spins until it is disabled, at so many degrees a second.
    bool rotate = false;
    Vec3 rotateFrom{0};
    Vec3 rotateAfter{0};
    /// The height of the arc.
    Vec2 force{0};
    Vec2 duration{0};
    bool snap = false;
    Ref<PoolItem> returnOnFinish;
    ActionScripts onFinishScript;
    bool useCurve = false;
    Curve curve;

    void DoAction() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec3 StartPosition() const;
    Routine Spin(Vec3 rate);
    void Jump();
    void Land();

    ENGINE_TYPE(ActionScriptSwayoJump, BaseActionScript,
                (startOnEnable, resetFrom, fromFrom, fromTo, targetFrom, targetTo, setRotation, eulerFrom, eulerTo,
                 rotate, rotateFrom, rotateAfter, force, duration, snap, returnOnFinish, onFinishScript, useCurve,
                 curve))
};

}  // namespace Orvik
