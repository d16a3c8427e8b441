#pragma once

#include "animation/tweens/base_tween_script.h"
#include "binding/actions/base_action_script.h"
#include "binding/core/index_binding_script.h"
#include "ui/popups/base_popup.h"

namespace Orvik {

class ArrayIntSplitScript;
class IndexBindingScriptGetRewardsBase;
class TweenDisplayText;

/// What the controller opens after a win.
class PopupWin : public BasePopup {
public:
    Ref<TweenDisplayText> earnedCoin;
    Ref<TweenDisplayText> coinText;
    Ref<TweenDisplayText> gemText;
    int abc123 = 0;
    TweenScripts tweenOnCoinUp;

    /// Shows the coins earned, and a second later counts them over to the total. It grants nothing.
    void ShowScore(int score);
    void TestShowScore(int score);

private:
    void MoveCoinsOver(int score);

    Subscription coinsMove_;

    ENGINE_TYPE(PopupWin, BasePopup, (earnedCoin, coinText, gemText, abc123, tweenOnCoinUp))
};

/// A win popup that is filled by bindings.
class PopupWin_CustomBase : public BasePopup {
public:
    ActionScripts actions;
    IndexBindings playModeBinds;
    IndexBindings levelBinds;
    std::vector<Ref<ArrayIntSplitScript>> arrayIntHandlers;
    /// Claimed after a first play, `delayToClaim` seconds after `SetData`.
    Ref<IndexBindingScriptGetRewardsBase> rewardToClaim;
    float delayToClaim = 0;

    void OnShowHandler(WhenPopupClose whenClose) override;
    virtual void SetData(int timesPlay, int playModeValue, int level, const std::vector<int>& arrayInt);

    ENGINE_TYPE(PopupWin_CustomBase, BasePopup,
                (actions, playModeBinds, levelBinds, arrayIntHandlers, rewardToClaim, delayToClaim))
};

// Popups are found by their class, so each layout needs one of its own.

class PopupWin_Custom1 : public PopupWin_CustomBase {
    ENGINE_TYPE(PopupWin_Custom1, PopupWin_CustomBase, ())
};

class PopupWin_Custom2 : public PopupWin_CustomBase {
    ENGINE_TYPE(PopupWin_Custom2, PopupWin_CustomBase, ())
};

class PopupWin_Custom3 : public PopupWin_CustomBase {
    ENGINE_TYPE(PopupWin_Custom3, PopupWin_CustomBase, ())
};

class PopupWin_Custom4 : public PopupWin_CustomBase {
    ENGINE_TYPE(PopupWin_Custom4, PopupWin_CustomBase, ())
};

class PopupWin_Custom5 : public PopupWin_CustomBase {
    ENGINE_TYPE(PopupWin_Custom5, PopupWin_CustomBase, ())
};

}  // namespace Orvik
