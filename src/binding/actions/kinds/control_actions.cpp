/*
 * Passes requests on to ScreenRoot, to buttons, to the game controller or to AdsManager. The
 * scripts that block input all act on the one raycast switch of ScreenRoot. Timed blocks go
 * through BlockInputFor, which also sets the timer that turns input on again.
 */
#include "binding/actions/kinds/control_actions.h"

#include "binding/buttons/base_button.h"
#include "engine/ui/controls/button.h"
#include "foundation/scene/cycle_guard.h"
#include "game/flow/base_game_controller.h"
#include "sdk/ads/ads_manager.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

namespace {

/// The timer is the host's, so that input comes back even if the action is destroyed meanwhile.
void BlockInputFor(float seconds, Clock clock) {
    ScreenRoot& host = BaseFrameworkView::ScreenRoot();
    host.TurnRayCast(false);
    host.After(seconds, [&host] { host.TurnRayCast(true); }, clock);
}

}  // namespace

ENGINE_REGISTER(ActionScriptTurnOffRaycast, ActionTurnRaycast, ActionScriptStopInputFor, ActionScriptPlayButton,
                ActionScriptBuiltIn, ActionScriptCheckWon, AskATTrackingScript);

void ActionScriptTurnOffRaycast::DoAction() {
    BaseActionScript::DoAction();
    // With false and 3, input goes off and comes back after three seconds of game time. With false
    // and 0 there is no timer, so input stays off until something else turns it on. With true the
    // seconds are not used.
    if (!turnOn.value && turnOn.value2 > 0) return BlockInputFor(turnOn.value2, Clock::Scaled);
    ScreenRoot().TurnRayCast(turnOn.value);
}

void ActionTurnRaycast::StartAction() {
    BaseActionScript::StartAction();
    BlockInputFor(delay, Clock::Scaled);
}

void ActionScriptStopInputFor::DoAction() { BlockInputFor(delay, Clock::Real); }

void ActionScriptPlayButton::DoAction() {
    // A pressed button can start this same script again, so the guard is taken before anything is
    // pressed.
    const CycleGuard guard(depth_);
    BaseActionScript::DoAction();
    ForEachPresent(buttons, &BaseButton::TriggerOnClick);
    ForEachPresent(buttons2, &Button::Click);
}

// The base start is not called, so the request goes out directly and DoAction is not reached from
// here.
void ActionScriptBuiltIn::StartAction() { BaseGameController().HandlerBuiltInAction(key); }

void ActionScriptCheckWon::DoAction() {
    BaseActionScript::DoAction();
    BaseGameController().CheckWon();
}

void AskATTrackingScript::DoAction() {
    BaseActionScript::DoAction();
    AdsManager::AskAtt();
    Log::Info("AskATTrackingScript");
}

}  // namespace Orvik
