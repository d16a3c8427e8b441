/*
 * Leads the player on from a level, with a prompt in between when one is due.
 * `CustomNextGameButton` tries the rating, then the no-ads offer; if neither popup comes, it asks
 * for an interstitial and posts `NextGame` itself. `CustomGameActionRateUsButton` asks for the
 * interstitial first, then posts its action at once or when the rating popup closes.
 */
#include "binding/buttons/next_step_buttons.h"

#include "binding/buttons/open_remote_setting_url_button.h"
#include "core/events/subject_controller.h"
#include "core/kernel/kernel.h"
#include "core/preferences/player_prefs.h"
#include "core/remote/remote_config_helper.h"
#include "core/saves/reactive_player_data.h"
#include "foundation/collections/list_queries.h"
#include "game/flow/base_game_controller.h"
#include "sdk/ads/ads_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_rate_us.h"
#include "ui/screens/screen_root.h"

namespace Orvik {
namespace {

void PostNextGame() { SubjectController::OnNext(GameActionEvent::NextGame); }

}  // namespace

ENGINE_REGISTER(CustomNextGameButton, GameActionEventByRemoteScript, CustomGameActionRateUsButton);

void CustomNextGameButton::OnClick() {
    BaseButton::OnClick();
    // The short circuit allows one prompt per click. Once a popup has come, its close posts
    // `NextGame`, so posting here as well would advance twice.
    if (AskForRating() || OfferNoAds()) return;
    AskForInterstitial();
    PostNextGame();
}

bool CustomNextGameButton::AskForRating() {
    PlayerPrefInt asked("next_game_rated");
    const std::int64_t levelToRate = RemoteConfigHelper::GetValueInt(RemoteConfigKey::game_play_level_pass_to_rate);
    // The level has to match exactly: with a remote value of 5, a player already on level 6 is not
    // asked.
    if (asked.BoolValue() || PlayerData().CurrentLevel() != levelToRate) return false;
    // Marked before the popup is tried, so the question is not repeated even if no popup comes;
    // the click then goes on to the no-ads offer.
    asked.SetValue(1);
    return PromptBeforeNextGame("PopupRateUs");
}

bool CustomNextGameButton::OfferNoAds() {
    const Ref<AdsManager> ads = Kernel::ResolveDirty<AdsManager>();
    if (!popupNoAds || !ads || ads->IsNoAds()) return false;
    return OrvikExtensions::IsListContains(level_show_no_ads_pack.Value(), LevelInt(), /*loopLastValue=*/true) &&
           PromptBeforeNextGame("PopupNoAds");
}

bool CustomNextGameButton::PromptBeforeNextGame(std::string_view popupClass) {
    const Ref<BasePopup> popup = BaseGameController().PauseUnderPopup(popupClass, rateUsPopupLevel);
    // The close action is a free function, so it does not depend on this button still existing.
    if (popup) popup->SetActionWhenClose(PostNextGame);
    return static_cast<bool>(popup);
}

void CustomGameActionRateUsButton::OnClick() {
    BaseButton::OnClick();
    AskForInterstitial();
    if (!IsTimeToRate()) return PostAction();

    const Ref<PopupRateUs> popup = ScreenRoot().popupManager->ShowPopup<PopupRateUs>(rateUsPopupLevel);
    // The action must not hang on the close of a popup that is not showing, so it is posted right
    // away.
    if (!popup || !popup->IsShowing()) return PostAction();
    // The callback uses `this` and may run long after the click, hence `WhileAlive`.
    popup->OverrideClose(WhileAlive([this] { PostAction(); }));
}

bool CustomGameActionRateUsButton::IsTimeToRate() const {
    const int level = PlayerData().CurrentLevel();
    // Exactly one recorded play is required; a count of 0 or 2 skips the prompt.
    return PlayerData().levelPlayTimes[level] == 1 &&
           OrvikExtensions::IsListContains(levelActive.Value(), level, loopLastValue) &&
           !OpenRemoteSettingUrlButton::RateClicked();
}

void CustomGameActionRateUsButton::PostAction() const {
    // The override is read when the action is posted, so with a popup in between it is the choice
    // at closing time that counts.
    SubjectController::OnNext(overrideAction ? overrideAction->Action() : action);
}

}  // namespace Orvik
