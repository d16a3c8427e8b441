/*
 * Fills the row of a quest or an achievement from its record and hands over the reward on a click.
 * Setup stores the record and shows its key, picture, reward and description, then calls the
 * virtual UpdateStatus for progress and state. GetReward claims through the record and runs Setup
 * again, so that the row shows where the record stands afterwards.
 */
#include "economy/quests/quest_item_view.h"

#include "core/events/subject_controller.h"
#include "core/settings/game_setting.h"
#include "economy/rewards/free_rewards.h"
#include "economy/rewards/reward_view.h"
#include "engine/ui.h"
#include "game/flow/base_game_controller.h"
#include "ui/progress/progress_script.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

ENGINE_REGISTER(GenericQuestItemView, QuestItemView);
ENGINE_REGISTER_METHODS(GenericQuestItemView, GetReward, UpdateStatus);

void NotifyAllAfterClaim(Component& view) {
    constexpr float kClaimSeconds = 1;
    view.After(kClaimSeconds, [] { SubjectController::NotifyEvent().Publish(NotifyEnum::All); });
}

void GenericQuestItemView::Register() {
    if (btnGet) btnGet->Clicked.Subscribe([this] { GetReward(); }).AddTo(*this);
}

void GenericQuestItemView::Setup(std::shared_ptr<BaseQuestItem> data) {
    data_ = std::move(data);
    if (!data_) return Log::Error("a quest record is null");

    OrvikExtensions::OnChanged(keyBindings, data_->Key());
    if (avatar) avatar->sprite = data_->questAvatar;
    if (rewardView) rewardView->SetData(data_->GetReward());
    if (desc) desc->text = Substitute(data_->description, data_->Condition());
    UpdateStatus();
}

void GenericQuestItemView::UpdateStatus() {
    if (data_) BaseUpdateStatus();
}

// Reads data_ without a check, so a caller must know that a record is set.
void GenericQuestItemView::BaseUpdateStatus() {
    const float progress = data_->GetProgress();
    OrvikExtensions::OnChanged(conditionBinds, data_->Condition());
    if (progressText) progressText->text = data_->GetProgressString();
    // Only the image is held between 0 and 1: a progress of 1.5 fills it to 1, while the progress
    // scripts are given 1.5.
    if (fillProgress) fillProgress->fillAmount = Clamp01(progress);
    ForEachPresent(progressScripts, [progress](ProgressScript& display) { display.OnChanged(progress); });

    questState = data_->GetCurrentState();
    OrvikExtensions::OnChanged(stateBindings, static_cast<int>(questState));
    // Published on each refresh while the quest is complete, so listeners can hear it repeatedly
    // for the same quest.
    if (questState == QuestState::Complete) SubjectController::NotifyEvent().Publish(data_->NotifyEnum());
}

bool GenericQuestItemView::ReadyToTake() {
    // Brings questState up to date first, so merely asking also redraws the row and may publish
    // its notice.
    UpdateStatus();
    return questState == QuestState::Complete;
}

void GenericQuestItemView::GetReward() {
    const std::shared_ptr<BaseQuestItem> data = data_;
    // Asks the record itself, since questState dates from the last refresh and may be stale by the
    // time of the click.
    if (!data || data->GetCurrentState() != QuestState::Complete) return;

    const Product reward = data->GetReward();
    const TradeLog earnLog = ignoreEarningLog ? TradeLog::Empty()
                                              : EarnLogOf(reward, static_cast<int>(LogItemType::Quest),
                                                          static_cast<int>(LogPlacement::Quest), data->LogName());
    const auto input = FreeRewardInput(reward, earnLog, rewardTypeFlag, multi, logShowInterstitial);
    input->log = data->LogName();

    data->FillData();
    ScreenRoot().ShowReward(input);
    SubjectController::OnNext(GameActionEvent::SavePlayerData);
    NotifyAllAfterClaim(*this);
    // An achievement may now stand at another tier, so the reward and description are filled in
    // again along with the progress.
    Setup(data);
    data->LogFirebase();
}

void QuestItemView::OnKernelLoaded() {
    // With no daily quest under this key, Setup is not called and the row keeps its present look.
    if (const auto quest = FindQuestItem(GameSetting().dailyQuestItems, key)) Setup(quest);
}

}  // namespace Orvik
