#pragma once

#include "core/preferences/remote_prefs.h"

namespace Engine {
class CanvasGroup;
class GraphicRaycaster;
}  // namespace Engine

namespace Orvik {

/// The curtain that is drawn before an interstitial or a visit to the store. It runs on real time.
class LoadingTransition : public Component {
public:
    /// The variants of the curtain, of which one shows.
    std::vector<Ref<Node>> activeOnShows;
    Ref<GraphicRaycaster> graphicRaycaster;
    Ref<CanvasGroup> canvasGroup;
    PlayerPrefRemoteFloat delay_after_in_load_before_ads{"delay_after_in_load_before_ads", 1};
    PlayerPrefRemoteFloat delay_after_ads_to_action{"delay_after_ads_to_action", 0.5f};

    /// Null while none has been registered.
    static Ref<LoadingTransition> Instance();
    /// The same, after looking for one in the scenes, where it may lie hidden.
    static Ref<LoadingTransition> FindInstance();

    void Register();
    void CheckRegister();

    /// An index past the variants shows none of them.
    void Show(int index);
    void Hide();
    Routine LoadingIn(int index);
    /// Runs the action behind the curtain and then lifts it.
    Routine LoadingOut(Action actionAfterShow);

    /// A curtain that nobody lifts hides itself after a few seconds, unless this was set before it was shown.
    bool TurnOffForceHide() const { return turnOffForceHide_; }
    void SetTurnOffForceHide(bool turnOff) { turnOffForceHide_ = turnOff; }

protected:
    void OnCreate() override { CheckRegister(); }
    void OnEnable() override;
    void OnDisable() override { turnOffForceHide_ = false; }

private:
    Routine Fade(float from, float to);
    Routine ForceHide();

    bool register_ = false;
    bool turnOffForceHide_ = false;

    ENGINE_TYPE(LoadingTransition, Component,
                (activeOnShows, graphicRaycaster, canvasGroup, delay_after_in_load_before_ads,
                 delay_after_ads_to_action))
};

}  // namespace Orvik
