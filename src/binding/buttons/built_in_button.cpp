/*
 * Maps a configured function to a game event, a controller call, a screen change or a purchase
 * restore. A press passes the level condition in `OnClick`, then the base button's feedback and
 * optional transition, and reaches `Handler`, which may ask for an ad before it dispatches.
 * `BuiltInFunction()` is virtual and is asked again at each use, so a remote flag can change what
 * the button does.
 */
#include "binding/buttons/built_in_button.h"

#include "core/events/subject_controller.h"
#include "core/kernel/kernel.h"
#include "core/remote/remote_config_helper.h"
#include "core/saves/reactive_player_data.h"
#include "game/flow/base_game_controller.h"
#include "sdk/analytics/fire_base_controller.h"
#include "sdk/analytics/records/screen_logs.h"
#include "sdk/store/base_purchaser.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/popup_rate_us.h"
#include "ui/screens/screen_root.h"
#include "ui/screens/stock_screens.h"

namespace Orvik {
namespace {

void Resume() {
    SubjectController::OnNext(GameActionEvent::Resume);
    // If the current popup is the rating one, resuming also counts as closing it and is logged
    // that way.
    if (BaseFrameworkView::ScreenRoot().popupManager->GetCurrentPopup().As<PopupRateUs>()) {
        PopupRateUs::LogRate(Vostrel::ShowRateAction::close);
    }
}

void RestorePurchases() {
    const Ref<BasePurchaser> purchaser = Kernel::ResolveDirty<BasePurchaser>();
    if (IsPresent(purchaser, "there is no purchase service")) purchaser->RestorePurchase(/*isAuto=*/false);
}

}  // namespace

ENGINE_REGISTER(BuiltInButton, BuiltInButtonRemoteToggle);

void BuiltInButton::Register() {
    BaseButton::Register();
    const Orvik::BuiltInFunction function = BuiltInFunction();
    // Fails at registration instead of at the first click. The check relies on `Pause` being the
    // first member and `Restore` the last, so a new function belongs between them and needs a case
    // in `Handler`.
    if (function < BuiltInFunction::Pause || function > BuiltInFunction::Restore) {
        throw std::out_of_range("BuiltInFunction");
    }
}

void BuiltInButton::OnClick() {
    // Below the level the press is ignored entirely, with no feedback, sound or preparatory
    // actions. With a condition of 5, level 4 does nothing and level 5 works.
    if (PlayerData().CurrentLevel() >= levelTriggerCondition) BaseButton::OnClick();
}

void BuiltInButton::Handler() {
    // A listed level skips only the ad; the function itself still runs. Nothing waits for the ad,
    // so the dispatch follows directly.
    if (std::ranges::count(exceptLevels, PlayerData().CurrentLevel()) == 0) AskForInterstitial();

    switch (BuiltInFunction()) {
        case BuiltInFunction::Pause: return SubjectController::OnNext(GameActionEvent::Pause);
        case BuiltInFunction::Resume: return Resume();
        // `value` chooses between a normal and a forced retry here, while `QuitGame` hands it to
        // the home screen.
        case BuiltInFunction::Retry: return PostAndLog(value ? GameActionEvent::Retry : GameActionEvent::ForceRetry);
        case BuiltInFunction::Undo: return PostAndLog(GameActionEvent::Undo);
        case BuiltInFunction::NextGame: return PostAndLog(GameActionEvent::NextGame);
        case BuiltInFunction::Hint: return PostAndLog(GameActionEvent::Hint);
        case BuiltInFunction::Play: return BaseGameController().HandlerButtonPlay(/*retry=*/false);
        case BuiltInFunction::QuitGame: return QuitGame();
        case BuiltInFunction::Surrender: return PostAndLog(GameActionEvent::Surrender);
        case BuiltInFunction::SkipTut: return PostAndLog(GameActionEvent::SkipTutorial);
        case BuiltInFunction::ClearMoves: return BaseGameController().ClearMovesThenRestartGame();
        case BuiltInFunction::Restore: return RestorePurchases();
    }
    throw std::out_of_range("BuiltInFunction");
}

// Posts the event first, so a missing analytics service costs only the log entry. The entry is
// named after the button's function and not the event: a forced retry is logged under `Retry` too.
void BuiltInButton::PostAndLog(GameActionEvent action) const {
    SubjectController::OnNext(action);
    if (const Ref<FireBaseController> analytics = Kernel::ResolveDirty<FireBaseController>()) {
        analytics->LogEvent(fmt::format("{}_clicked", EnumName(BuiltInFunction())));
    }
}

void BuiltInButton::QuitGame() const {
    // The pause flag and time scale are reset before the home screen is shown, so that it does not
    // open paused or at a changed speed. The controller is cleared after that, and its quit
    // handler runs last.
    Pause().Set(false);
    Time::SetScale(1);
    ScreenRoot().Show<HomeScreen>(value);
    BaseGameController().Clear();
    BaseGameController().QuitGameHandler();
}

BuiltInFunction BuiltInButtonRemoteToggle::BuiltInFunction() const {
    // The flag is read on each call, so a change between two clicks takes effect at the second.
    // When it is off, the button keeps its ordinary `Enum` function.
    return RemoteConfigHelper::GetValueBoolean(remoteKey) ? functionWhenRemoteOn : Enum;
}

}  // namespace Orvik
