/*
 * Changes which screen is shown, either at once or behind an animated cover. Each switch takes a
 * number from BeginSwitch, which also stops the transition under way; code that has run handlers
 * compares that number with switches_ and gives up if a handler has begun a newer switch.
 * currentScreen_ is the screen last asked for and shownScreen_ the one last presented, so the two
 * differ while the cover is closing. isInTransition_ records that a cover still has to be lifted.
 */
#include "binding/core/toggle_script.h"
#include "core/events/subject_controller.h"
#include "core/saves/reactive_player_data.h"
#include "foundation/scene/hierarchy.h"
#include "game/flow/base_game_controller.h"
#include "ui/ad_hooks.h"
#include "ui/animator_groups.h"
#include "ui/dialogs/dialog_controller.h"
#include "ui/popups/popup_manager.h"
#include "ui/screens/screen_root.h"
#include "ui/screens/stock_screens.h"

namespace Orvik {
namespace {

constexpr float kSecondsToSettle = 1;
constexpr std::string_view kNoScreen = "there is no such screen to show";

bool IsPlay(const BaseScreen& screen) { return dynamic_cast<const PlayScreen*>(&screen) != nullptr; }

}  // namespace

Ref<BaseScreen> ScreenRoot::Show(Ref<BaseScreen> screen, bool transition) {
    if (!IsPresent(screen, kNoScreen)) {
        // An unload has taken the last screen, and counts on this call to lift the cover.
        return isInTransition_ && !currentScreen_ ? ShowStartScreen() : nullptr;
    }
    AskForBanner(false);
    PlayerData().CheckAndTurnOnSave();
    // A transition asked for while another is under way becomes an instant switch, which stops the
    // running one and lifts its cover.
    return transition && !isInTransition_ ? ShowTransition(screen, false) : ShowInstant(screen);
}

Ref<BaseScreen> ScreenRoot::ShowStartScreen() { return startScreen ? Show(startScreen, false) : nullptr; }

Ref<BaseScreen> ScreenRoot::ShowInstant(Ref<BaseScreen> screen) {
    if (!IsPresent(screen, kNoScreen)) return nullptr;
    const int thisSwitch = BeginSwitch();
    CloseShownScreen();
    ActivateOnly(screen.Get(), /*acquire=*/true);
    // With a cover up, input comes back only when RunTransition sees the uncovering end; with
    // none, it comes back now. BeginSwitch must have run before, as RunTransition remembers the
    // current number.
    isInTransition_ ? RunTransition(Uncover()) : TurnRayCast(true);
    ClosePopupsAndDialogs();
    Present(*screen);
    // A handler called by Present may have shown another screen, whose switch has already set the
    // state below.
    if (thisSwitch != switches_) return screen;

    SetPlayScreen(IsPlay(*screen));
    currentScreen_ = screen;
    CheckTopBar();
    Announce(*screen);
    return screen;
}

Ref<BaseScreen> ScreenRoot::ShowTransition(Ref<BaseScreen> screen, bool reopen) {
    if (!IsPresent(screen, kNoScreen)) return nullptr;
    const bool differs = screen != currentScreen_;
    if (!differs && !reopen) return screen;

    TurnRayCast(false);
    if (!currentScreen_) return ShowInstant(screen);

    BeginSwitch();
    isInTransition_ = true;
    // Set before the cover closes, so that a second request for the same screen is recognised as
    // no change.
    currentScreen_ = screen;
    if (differs) CheckTopBar();
    const auto change = [this, screen] {
        // Decided when the cover has closed, not when the change was asked for. If A is shown, a
        // change to B is still covering and this method is asked for A, currentScreen_ is B and so
        // differs, yet shownScreen_ is still A, which is therefore reopened.
        Guarded("a change of screen", [&] { screen == shownScreen_ ? Reopen(*screen) : ChangeScreen(*screen); });
    };
    RunTransition(Cover().Then(change).Then(Uncover()));
    return screen;
}

void ScreenRoot::ChangeScreen(BaseScreen& screen) {
    const int thisSwitch = switches_;
    ActivateOnly(&screen, /*acquire=*/false);
    CloseShownScreen();
    AccquiredScreen(screen);
    ClosePopupsAndDialogs();
    // Set ahead of Present so that show handlers read the new value; the bindings hear of it from
    // SetPlayScreen only if this switch is still the latest.
    isPlayScreen = IsPlay(screen);
    Present(screen);
    if (thisSwitch != switches_) return;

    CheckTopBar();
    SetPlayScreen(IsPlay(screen));
    Announce(screen);
}

// The screen's node is already in place, so ActivateOnly is not used and the action before the
// show has to be invoked here.
void ScreenRoot::Reopen(BaseScreen& screen) {
    const int thisSwitch = switches_;
    CloseShownScreen();
    screen.InvokeActionBeforeShow();
    ClosePopupsAndDialogs();
    Present(screen);
    if (thisSwitch != switches_) return;

    CheckTopBar();
    Announce(screen);
}

Completion ScreenRoot::IoUnloadScreen(Action afterUnload) {
    TurnRayCast(false);
    return Cover().Then(WhileAlive([this, afterUnload = std::move(afterUnload)] {
        Unload();
        if (afterUnload) afterUnload();
    }));
}

void ScreenRoot::Unload() {
    BeginSwitch();
    // Together with the empty currentScreen_ this marks a cover left down with nothing beneath it.
    // The next Show is then instant and uncovers, and a Show without a screen falls back to the
    // start screen.
    isInTransition_ = true;
    ActivateOnly(nullptr, /*acquire=*/false);
    CloseShownScreen();
    currentScreen_ = nullptr;
    ClosePopupsAndDialogs();
    SetPlayScreen(false);
    CheckTopBar();
}

void ScreenRoot::UnloadCurrentScreen() {
    TurnRayCast(false);
    Cover().Subscribe().AddTo(*this);
}

Completion ScreenRoot::Transition(bool inOrOut) {
    if (inOrOut) return Cover();
    TurnRayCast(true);
    return Uncover();
}

Completion ScreenRoot::Cover() { return AnimateAll({screenTransition}, &BaseRxAnimator::IO_AnimatorIn); }
Completion ScreenRoot::Uncover() { return AnimateAll({screenTransition}, &BaseRxAnimator::IO_AnimatorOut); }

int ScreenRoot::BeginSwitch() {
    transition_.Dispose();
    return ++switches_;
}

void ScreenRoot::RunTransition(const Completion& steps) {
    const int thisSwitch = switches_;
    const Subscription run = steps.Subscribe([this, thisSwitch] {
        if (thisSwitch != switches_) return;
        TurnRayCast(true);
        isInTransition_ = false;
    });
    // The steps may have run handlers inside Subscribe. If switch 4 subscribes and a handler
    // begins switch 5, transition_ may already hold the run of 5, so 4 drops its own run instead
    // of overwriting it.
    if (thisSwitch != switches_) return run.Dispose();
    transition_ = run.AddTo(*this);
}

void ScreenRoot::AccquiredScreen(BaseScreen& screen) {
    OrvikExtensions::SetParentAndExpand(screen.GetNode(), GetNode(), /*setFirstSibling=*/true, /*setActive=*/true);
}

// A null target matches no screen, so each one present is deactivated and released.
void ScreenRoot::ActivateOnly(const BaseScreen* target, bool acquire) {
    const auto place = [&](BaseScreen& screen) {
        if (&screen != target) {
            screen.GetNode().SetActive(false);
            return screen.Release(false);
        }
        screen.InvokeActionBeforeShow();
        screen.GetNode().SetActive(true);
        if (acquire) screen.Aquired(GetNode(), /*setFirstSibling=*/true, /*setActive=*/true);
    };
    ForEachPresent(screens, place, "");
}

void ScreenRoot::CloseShownScreen() {
    // Emptied before the handlers run, so a switch begun by one of them does not close the same
    // screen twice.
    const Ref<BaseScreen> screen = std::exchange(shownScreen_, nullptr);
    if (!screen) return;
    SubjectController::ScreenClosed().Publish(screen);
    Guarded("a screen's hide handler", [&] { screen->OnHideHandler(); });
}

void ScreenRoot::Present(BaseScreen& screen) {
    // Set before the handlers run, so a switch begun by one of them finds this screen and closes
    // it.
    shownScreen_ = screen;
    HandlerScreenShow(screen);
    Guarded("a screen's show handler", [&] { screen.OnShowHandler(); });
}

void ScreenRoot::ClosePopupsAndDialogs() {
    popupManager->CloseAllPopUpInstant();
    dialogController->CloseAll();
}

void ScreenRoot::SetPlayScreen(bool isPlay) {
    isPlayScreen = isPlay;
    OrvikExtensions::OnChanged(BaseGameController().OnPlayScreens(), isPlay);
}

void ScreenRoot::Announce(BaseScreen& screen) {
    SubjectController::ScreenShowed().Publish(screen);
    After(kSecondsToSettle, [this] { UpdateSize(); });
}

}  // namespace Orvik
