/*
 * Changes the screen, with an optional interstitial, clearing of the game and first popup. A tap
 * runs `OnClick`, which counts the visit, and then `OnClickHandler`, which normally ends in
 * `Show`.
 */
#include "binding/buttons/screen_buttons.h"

#include "core/preferences/player_prefs.h"
#include "game/flow/base_game_controller.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_screen.h"
#include "ui/screens/base_screen.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

ENGINE_REGISTER(ButtonChangeScreen, ButtonChangeScreenForPopupScreen);

PlayerPrefInt ButtonChangeScreen::Visits() const {
    // The enum's integer is part of the stored name, so renumbering `ScreenEnum` would mix up
    // saved counts. All `ByName` buttons share one count, whatever their class name.
    return PlayerPrefInt(fmt::format("count_visit_screen_{}", static_cast<int>(key)));
}

void ButtonChangeScreen::OnClick() {
    BaseButton::OnClick();
    // Counted before `Show` reads it. With `visitCondition` 2, the first two taps give 1 and 2,
    // and the third gives 3 > 2 and asks for the interstitial.
    if (showInters) Visits().SetValue(Visits().Value() + 1);
    OnClickHandler();
}

Ref<BaseScreen> ButtonChangeScreen::Show() {
    if (Visits().Value() > visitCondition) AskForInterstitial();
    if (clearGame) BaseGameController().Clear();

    const Ref<BaseScreen> screen =
        key == ScreenEnum::ByName ? ScreenRoot().Resolve(screenClassName) : ScreenRoot().Resolve(static_cast<int>(key));
    // The popup has to be set before `Show`, so that the screen knows it when it appears.
    if (screen && setPreShowPopup == SetPreShowPopup::ByName) screen->SetPreShowPopup(popupName);
    if (screen && setPreShowPopup == SetPreShowPopup::ByEnum) screen->SetPreShowPopup(static_cast<int>(popupEnum));
    return ScreenRoot().Show(screen, transition);
}

std::string ButtonChangeScreen::GetName() const {
    return "btn_ChangeScreen_" + (key == ScreenEnum::ByName ? screenClassName : EnumName(key));
}

void ButtonChangeScreenForPopupScreen::OnClickHandler() {
    // Closing the host replaces `Show` entirely, so this path neither asks for an interstitial nor
    // clears the game.
    if (const auto host = ScreenRoot().popupManager->GetCurrentPopup().As<PopupScreen>()) return host->Close();
    Show();
}

}  // namespace Orvik
