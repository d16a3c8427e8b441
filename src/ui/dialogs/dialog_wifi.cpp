/*
 * Puts up a notice when the device is offline and takes it down when the connection returns. The
 * handler turns each check into one of two states. Offline shows the notice, if the player has
 * come far enough, and starts a poll; online ends the poll and closes the notice. The notice
 * itself blocks input and stops the game when shown, and undoes both when disabled.
 */
#include "ui/dialogs/dialog_wifi.h"

#include "core/kernel/root_view.h"
#include "core/remote/remote_config_helper.h"
#include "core/saves/reactive_player_data.h"
#include "game/flow/base_game_controller.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/screens/screen_root.h"

namespace Orvik {
namespace {

constexpr float kPollSeconds = 1;
constexpr int kTutorialFinished = -1;

DialogController& Dialogs() { return *BaseFrameworkView::ScreenRoot().dialogController; }

bool IsNoticeUp() { return static_cast<bool>(Dialogs().CurrentDialog().As<DialogWifi>()); }

// With a configured level of 5, a player past the tutorial is asked for a connection from
// `playTimes` 5 on, not at 4.
bool PlayerNeedsConnection() {
    const ReactivePlayerData& player = BaseFrameworkView::PlayerData();
    return player.tutorialStep == kTutorialFinished &&
           player.playTimes >= RemoteConfigHelper::GetValueInt(RemoteConfigKey::internet_connection_level);
}

}  // namespace

ENGINE_REGISTER(DialogWifi, PopupWifiHandler);

void DialogWifi::Show() {
    BaseDialog::Show();
    // If the dialog did not become active, no `OnDisable` would follow to give the input back, so
    // none is taken.
    if (!IsActiveAndEnabled()) return;
    holdsInput_ = true;
    ScreenRoot().TurnRayCast(false);
    BaseGameController().SetStop(true);
}

void DialogWifi::OnDisable() {
    // The scene may be going, and the root with it.
    const Ref<RootView> root = RootView::rootView();
    // The exchange limits the release to one per hold, and clears the flag even when the root is
    // already gone.
    if (!std::exchange(holdsInput_, false) || !root) return;
    if (root->screenRoot && root->screenRoot->eventSystem) root->screenRoot->TurnRayCast(true);
    if (root->gameController) root->gameController->SetStop(false);
}

void PopupWifiHandler::Check() {
    if (!Kernel::IsLoaded() || !RemoteConfigHelper::GetValueBoolean(RemoteConfigKey::internet_connection)) return;
    LogCustomInt(Kernel::IsInternetConnection() ? kOnline : kOffline);
}

void PopupWifiHandler::LogCustomInt(int value) {
    if (!Kernel::IsLoaded()) return;
    if (value == kOnline) CloseNotice();
    if (value == kOffline && PlayerNeedsConnection()) ShowNotice();
}

void PopupWifiHandler::ShowNotice() {
    // Another dialog is not interrupted. No poll starts either, so showing the notice is left to a
    // later check.
    if (Dialogs().CurrentDialog()) return;
    const Ref<DialogWifi> notice = Dialogs().Resolve<DialogWifi>();
    if (!IsPresent(notice, "the scene has no DialogWifi")) return;

    // As an override it would not be the current dialog, and so never be closed.
    Dialogs().SetShowOverride(false);
    notice->Show();
    // Also over when something else has closed the notice; `CloseNotice` then merely ends the
    // poll.
    const auto isOver = [](int) { return Kernel::IsInternetConnection() || !IsNoticeUp(); };
    checkForTurnOff_.Dispose();
    checkForTurnOff_ = IntervalStream(kPollSeconds, Clock::Real)
                           .Skip(1)
                           .Where(isOver)
                           .Subscribe([this] { LogCustomInt(kOnline); })
                           .AddTo(*this);
    BaseGameController().FreeAction();
}

void PopupWifiHandler::CloseNotice() {
    // The running poll doubles as the record that this handler put the notice up. Without it, an
    // online state changes nothing.
    if (!checkForTurnOff_.IsActive()) return;
    checkForTurnOff_.Dispose();
    if (!IsNoticeUp()) return;
    // Input returns before the closing animation rather than after it, when `OnDisable` would give
    // it back.
    ScreenRoot().TurnRayCast(true);
    Dialogs().CloseCurrentAsObservable(true).Subscribe().AddTo(*this);
}

}  // namespace Orvik
