/*
 * Runs guides that lead the player through numbered steps. When a screen is shown, CheckActivate
 * starts the first unfinished guide that the game allows. For each step the manager finds the
 * matching location, waits until it is visible and activates it, which asks the focus overlay to
 * show it. LocationClick then moves on to the next step, or adds the guide to the finished list in
 * the player's data.
 */
#include "ui/guidance/navigation.h"

#include "core/events/subject_controller.h"
#include "core/saves/reactive_player_data.h"
#include "engine/ui/controls/button.h"
#include "game/flow/base_game_controller.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

ENGINE_REGISTER(NavigationLocation, NavigationManager, NavigationChecker, NavigationStartScript);
ENGINE_REGISTER_METHODS(NavigationManager, StartNavi);

namespace {

/// Lets what has just been shown come to rest.
constexpr float kSettleSeconds = 0.25f;

}  // namespace

void NavigationManager::Register() {
    SubjectController::ScreenShowed().Subscribe([this] { CheckActivate(); }).AddTo(*this);
}

bool NavigationManager::IsFinished(int key) {
    const std::vector<int>& finished = PlayerData().navigationChecker;
    return std::ranges::find(finished, key) != finished.end();
}

bool NavigationManager::CheckActivate() {
    // `current` is -1 before the first guide and 0 after a finished one, so neither counts as
    // running.
    if (current > 0) return true;
    const auto wanted = std::ranges::find_if(
        navigations, [](int key) { return !IsFinished(key) && BaseGameController().CheckNavigation(key, false); });
    if (wanted == navigations.end()) return false;
    StartNavi(*wanted);
    return true;
}

void NavigationManager::StartNavi(int key) {
    current = key;
    step = 0;
    FindAndStartLocation();
}

void NavigationManager::LocationClick(const Ref<BaseFocusLocation>& location) {
    // A click on some other spot must not move the guide on.
    if (!currentLocation || location.Get() != currentLocation.Get()) return;
    if (!currentLocation->isFinish) {
        ++step;
        return FindAndStartLocation();
    }
    // StartNavi can run a finished guide again, so the key is added only if it is not there yet.
    if (!IsFinished(current)) PlayerData().navigationChecker.push_back(current);
    currentLocation = nullptr;
    current = 0;
    PlayerData().Save();
}

void NavigationManager::FindAndStartLocation() {
    // A wait left from an earlier step could otherwise activate the new location too soon.
    wait_.Dispose();
    currentLocation = FindLocation();
    if (currentLocation) wait_ = StartWorldRoutine(ActivateWhenShown());
}

Ref<NavigationLocation> NavigationManager::FindLocation() const {
    const auto found = std::ranges::find_if(locations, [this](const Ref<NavigationLocation>& spot) {
        return IsPresent(spot) && spot->navigationEnum == current && spot->step == step;
    });
    return found == locations.end() ? nullptr : *found;
}

// The spot may be on a screen that is not shown yet, so this looks once a frame. A spot that goes
// away ends the loop, and ActivateLocation checks for it again.
Routine NavigationManager::ActivateWhenShown() {
    while (currentLocation && !currentLocation->GetNode().ActiveInHierarchy()) co_await NextFrame();
    co_await Seconds(kSettleSeconds);
    ActivateLocation();
}

void NavigationManager::ActivateLocation() {
    Log::Info("ActivateLocation");
    if (currentLocation) currentLocation->Activate(true);
}

bool NavigationChecker::GetCheck() { return BaseGameController().CheckNavigation(key, true); }

void NavigationChecker::OnCheck(bool computeCheck) {
    if (computeCheck) After(kSettleSeconds, [this] { ForEachPresent(anims, &BaseRxAnimator::Animator_In); });
}

void NavigationStartScript::Register() {
    BaseActionScriptBoolean::Register();
    // A guide finished by now gets no listener; one finished later is caught by the check in
    // DoAction.
    if (button && !NavigationManager::IsFinished(key))
        button->Clicked.Subscribe([this] { StartAction(); }).AddTo(*this);
}

void NavigationStartScript::DoAction() {
    BaseActionScriptBoolean::DoAction();
    if (NavigationManager::IsFinished(key) || !Value()) return;
    const Ref<NavigationManager> manager = ScreenRoot().navigationManager;
    if (IsPresent(manager, "the screen host has no navigation manager")) manager->StartNavi(key);
}

}  // namespace Orvik
