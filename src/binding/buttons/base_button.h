#pragma once

#include "binding/actions/base_action_script.h"

namespace Orvik {

class IndexPropertyChangeActionScript;

/// Gives a meaning to the `Button` on its node. Started as an action script, it is pressed.
///
/// A kind overrides `OnClick` and calls the base first, or overrides `Handler` when its work may wait for the cover.
class BaseButton : public BaseActionScript {
public:
    static constexpr int kClickSound = 1;

    /// Ignores the `Button`; code and action lists can still press this one.
    bool disable = false;
    int clickSound = kClickSound;
    /// `Handler` waits until the screen has been covered and unloaded.
    bool handlerAtTransition = false;
    std::vector<Ref<IndexPropertyChangeActionScript>> actionBefore;
    ActionScripts actionBefore2;

    virtual void OnClick();
    virtual void Handler() {}
    void TriggerOnClick() { OnClick(); }
    void DoAction() override;
    /// An editor's hook.
    void MoveUp() {}

protected:
    void Register() override;

    ENGINE_TYPE(BaseButton, BaseActionScript, (disable, clickSound, handlerAtTransition, actionBefore, actionBefore2))
};

/// The settings of a button whose click may bring an interstitial.
struct InterstitialOnClick {
    bool showInters = false;
    /// The placement.
    std::string showIntersLog;
    /// Heeds the level from which interstitials show.
    bool conditionLevel = true;

    /// Only with `showInters`. The ads service may refuse, and nothing waits for the ad.
    void AskForInterstitial() const;
};

}  // namespace Orvik
