/*
 * Turns saved counters into the state, progress and reward of quests. The base class does the
 * arithmetic on two virtual numbers, what has been counted and the target; the item types supply
 * them and decide when a reward counts as taken. A daily item keeps a claimed flag under its key.
 * An achievement keeps the number of claimed tiers, which is also the index of the current tier,
 * so a claim is what moves its target and reward on.
 */
#include "economy/quests/quest_items.h"

#include "core/kernel/kernel.h"
#include "core/saves/reactive_player_daily_data.h"
#include "core/saves/reactive_player_data.h"
#include "core/views/base_framework_view.h"
#include "game/flow/enums/built_in_enum_registry.h"
#include "game/flow/enums/built_in_enum_type.h"
#include "sdk/analytics/fire_base_controller.h"

namespace Orvik {

ENGINE_REGISTER(BaseQuestItem, DailyQuestItem, AchievementItem);

namespace {

// A target of zero or less counts as reached, which also avoids a division by zero.
float Share(int counted, int target) {
    return target <= 0 ? 1 : static_cast<float>(counted) / static_cast<float>(target);
}

std::string ShareText(int counted, int target) { return fmt::format("{}/{}", counted, target); }

}  // namespace

std::string BaseQuestItem::GetProgressString() const { return ShareText(Counted(), Condition()); }

float BaseQuestItem::GetProgress() const { return Share(Counted(), Condition()); }

QuestState BaseQuestItem::StateWhileUnclaimed() const {
    return Counted() < Condition() ? QuestState::InProgress : QuestState::Complete;
}

void BaseQuestItem::LogClaim(const std::string& eventName, const std::string& namePrefix) const {
    // For an achievement this follows the claimed count, so after `FillData` it would already be
    // the next tier's reward.
    const Product reward = GetReward();
    const std::string name = namePrefix + BaseGameControllerExtension::GetName(BuiltInEnumType::QuestEnum, Key());
    Kernel::Resolve<FireBaseController>().LogEvent(
        eventName, LogParameters{{ToLower(EnumName(reward.quantity)), reward.amount}, {"name", name}});
}

void DailyQuestItem::FillData() const {
    ReactivePlayerDailyData& today = BaseFrameworkView::DailyData();
    today.dailyQuestChecker.Set(key, true);
    today.Save();
}

QuestState DailyQuestItem::GetCurrentState() const {
    return BaseFrameworkView::DailyData().dailyQuestChecker[key] ? QuestState::Taken : StateWhileUnclaimed();
}

int DailyQuestItem::Counted() const { return BaseFrameworkView::DailyData().dailyQuestData[key]; }

// Past the end the last reward repeats: with three tiers, index 5 gives `rewards[2]`. The list
// must not be empty.
Product AchievementItem::GetReward() const { return rewards.at(std::min(CurrentIndex(), Count(rewards) - 1)); }

void AchievementItem::FillData() const { BaseFrameworkView::PlayerData().achievementChecker.Add(key, 1); }

QuestState AchievementItem::GetCurrentState() const {
    return CurrentIndex() >= Count(rewards) && !isInfinitive ? QuestState::Taken : StateWhileUnclaimed();
}

int AchievementItem::IncrementProgressValue() const { return BaseFrameworkView::PlayerData().achievementData[key]; }

int AchievementItem::CurrentIndex() const { return BaseFrameworkView::PlayerData().achievementChecker[key]; }

// With totals 10, 30 and 60, index 4 of an endless ladder gives 60 + 2 * 30 = 120, and of a finite
// one 60. A negative index gives 0, the start of the first fragment.
int AchievementItem::GetIncreConditionByIndex(int index) const {
    if (index < 0) return 0;
    const int last = Count(rewards) - 1;
    if (index <= last) return rewards[index].parameter;
    return rewards.at(last).parameter + (isInfinitive ? (index - last) * GetFragmentCondition(last) : 0);
}

int AchievementItem::GetFragmentCondition(int index) const {
    // Holding the index at the last tier also ends the recursion with `GetIncreConditionByIndex`,
    // which then just reads the table.
    const int tier = std::min(index, Count(rewards) - 1);
    return tier < 0 ? 0 : GetIncreConditionByIndex(tier) - GetIncreConditionByIndex(tier - 1);
}

// With totals 10 and 30 and a count of 25, index 1 gives 25 - 10 = 15, out of a fragment of 20.
int AchievementItem::GetFragmentProgressValue(int index) const {
    return IncrementProgressValue() - GetIncreConditionByIndex(index - 1);
}

float AchievementItem::GetFragmentProgress() const {
    return Share(GetFragmentProgressValue(CurrentIndex()), GetFragmentCondition(CurrentIndex()));
}

std::string AchievementItem::GetFragmentProgressString() const {
    return ShareText(GetFragmentProgressValue(CurrentIndex()), GetFragmentCondition(CurrentIndex()));
}

}  // namespace Orvik
