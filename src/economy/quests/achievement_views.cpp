/*
 * Shows achievement rows with the progress inside the current tier, and presents gains in two
 * ways. One row compares the present progress with a stored value and plays animations for the
 * difference. The observable view runs a timed sequence that adds progress to the player data,
 * refreshes its row and claims a completed tier.
 */
#include "economy/quests/achievement_views.h"

#include "binding/kinds/string_text_binding.h"
#include "core/events/subject_controller.h"
#include "core/preferences/player_prefs.h"
#include "core/saves/reactive_player_data.h"
#include "core/settings/game_setting.h"
#include "ui/animator_groups.h"
#include "ui/popups/popup_manager.h"
#include "ui/progress/progress_script.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

ENGINE_REGISTER(AchievementItemView, AchievementItemView_StupidUpdateEnable, ObservableViewAchievement);

void AchievementItemView::OnKernelLoaded() {
    const auto achievement = FindQuestItem(GameSetting().achievementItems, key);
    if (!achievement) return;
    Setup(achievement);
    // Setup has already shown the fragment, by tween if that is on; this push gives the displays
    // the value directly.
    ForEachPresent(fragmentProgress,
                   [&](ProgressScript& display) { display.OnChanged(achievement->GetFragmentProgress()); });
}

void AchievementItemView::Setup(std::shared_ptr<BaseQuestItem> data) {
    CheckKernelLoaded();
    // Set before the base Setup, which calls the virtual UpdateStatus, and that reads Data. A
    // record of another kind leaves Data null, and the fragment is then not shown.
    Data = std::dynamic_pointer_cast<AchievementItem>(data);
    GenericQuestItemView::Setup(std::move(data));
}

void AchievementItemView::UpdateStatus() {
    GenericQuestItemView::UpdateStatus();
    CheckKernelLoaded();
    if (Data) ShowFragment(Data->GetFragmentProgress());
}

void AchievementItemView::ShowFragment(float progress) {
    ForEachPresent(fragmentProgress, [&](ProgressScript& display) {
        tween ? display.OnChangedTween(progress, timeTween) : display.OnChanged(progress);
    });
    if (!Data) return;
    ForEachPresent(fragmentProgressText,
                   [this](BindingToStringTextChange& text) { text.OnChanged(Data->GetFragmentProgressString()); });
}

PlayerPrefInt AchievementItemView_StupidUpdateEnable::LastShown() const {
    return PlayerPrefInt(fmt::format("achievement_stupid_{}", key));
}

void AchievementItemView_StupidUpdateEnable::Register() {
    AchievementItemView::Register();
    LastShown().SetValue(PlayerData().achievementData[key]);
}

void AchievementItemView_StupidUpdateEnable::OnEnable() {
    // The base refresh on enabling is not called; updates come through PopupChanged until the row
    // is disabled.
    SubjectController::PopupChanged().Subscribe([this] { UpdateStatus(); }).AddTo(UntilDisabled());
}

void AchievementItemView_StupidUpdateEnable::UpdateStatus() {
    CheckRegister();
    if (!Data) return;
    // Calling AchievementItemView::UpdateStatus instead would show the new fragment at once, ahead
    // of the celebration's delay.
    BaseUpdateStatus();

    const int progress = Data->IncrementProgressValue();
    // A stored 5 and a progress of 8 celebrate a gain of 3. Equal or lower progress, as after a
    // restarted ladder, only refreshes the fragment.
    if (const int shown = LastShown().Value(); shown < progress) {
        Celebrate(progress - shown);
    } else {
        Tween(Data->GetFragmentProgress());
    }
    // Moves the baseline up, so the next refresh does not celebrate the same gain again.
    LastShown().SetValue(progress);
}

void AchievementItemView_StupidUpdateEnable::Celebrate(int gain) {
    ForEachPresent(anims, &BaseRxAnimator::Animator_In);
    OrvikExtensions::OnChanged(addBinds, gain);
    After(delayTween, [this] {
        // Read now, since the tier may have been claimed during the wait.
        if (Data) Tween(Data->GetFragmentProgress());
        ForEachPresent(animsOnTween, &BaseRxAnimator::Animator_In);
    });
}

Routine ObservableViewAchievement::Ie(std::vector<int> values) {
    co_await RealSeconds(delayStartAction);
    BaseActionScriptListExtensions::StartAction(actionScripts);
    // The row finds its record in OnKernelLoaded, so it is made to load before Data is tested
    // below.
    if (achievementView) achievementView->CheckKernelLoaded();
    co_await RealSeconds(delayAfterAction);

    if (achievementView && achievementView->Data && !values.empty()) {
        PlayerData().achievementData.Add(achievementView->Key(), values.front());
        achievementView->UpdateStatus();
    } else {
        // The sequence goes on after this error, so the view still waits and animates out.
        Log::Error("there is no achievement, or nothing to add to it");
    }
    co_await RealSeconds(timeTween);

    co_await AnimateAll(anims, &BaseRxAnimator::IO_AnimatorOut);
    // Reads the state left by the row's last refresh; anything but Complete ends the routine
    // without a claim.
    if (!achievementView || achievementView->QuestState() != QuestState::Complete) co_return;

    co_await RealSeconds(delayGetReward);
    ScreenRoot().TurnRayCast(true);
    achievementView->GetReward();
    PlayerData().Save();
    // Whatever awaits this routine goes on only when no popup is showing.
    co_await Until([] { return !ScreenRoot().popupManager->IsAnyPopupShowDirty(); });
}

}  // namespace Orvik
