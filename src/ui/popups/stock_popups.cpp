/*
 * Registers the popup classes with the engine and holds the two behaviours that go beyond the base
 * popup: a pause that counts as an action, and content that follows an integer parameter. Each
 * override runs the base class's step first.
 */
#include "ui/popups/stock_popups.h"

#include "binding/core/index_binding_script.h"
#include "game/flow/base_game_controller.h"

namespace Orvik {

ENGINE_REGISTER(PopupPause, PopupCustomByIndex, PopupSetting, PopupPolicy, PopupSkin, PopupSpin, PopupOpenBox,
                PopupThankYouRateUs, PopupVip, PopupQuest, PopupStartLevel, PopupQuitGame, PopupNoAds, PopupChallenger,
                PopupInform, PopupCongratulation, PopupCongratulation2, PopupContinue, PopupContinue2, PopupEvent,
                PopupNewBest, PopupOutOfMove, PopupRevival, PopupStartFrom, PopupGameOver, PopupGameOver_MiniMode,
                PopupComingSoon, DependencyPopupNewBest, PopupSkinChange);

void PopupPause::OnShowHandler(WhenPopupClose whenClose) {
    BasePopup::OnShowHandler(whenClose);
    BaseGameController().UpdateActionTime();
}

void PopupCustomByIndex::SetParameter(const std::optional<CustomParameter>& parameter) {
    BasePopup::SetParameter(parameter);
    // A call without a parameter pushes nothing, so the bindings keep the index they last had.
    if (parameter) OrvikExtensions::OnChanged(bindings, parameter->intValue);
}

}  // namespace Orvik
