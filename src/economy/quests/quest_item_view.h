#pragma once

#include "binding/core/index_binding_script.h"
#include "economy/quests/quest_items.h"
#include "economy/rewards/reward_type_flag.h"

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine

namespace Vostrel {
class InterstitialLogDataView;
}

namespace Orvik {

class ProgressScript;
class RewardView;

/// The first record with that key; null when there is none.
template <class Item>
std::shared_ptr<Item> FindQuestItem(const std::vector<std::shared_ptr<Item>>& records, int key) {
    const auto found = std::ranges::find_if(records, [key](const auto& item) { return item && item->Key() == key; });
    return found != records.end() ? *found : nullptr;
}

/// Makes the badges look again once a reward that `view` has just handed over has been claimed.
void NotifyAllAfterClaim(Component& view);

/// The row of a daily quest or an achievement.
class GenericQuestItemView : public BaseFrameworkView {
public:
    Ref<Image> avatar;
    Ref<RewardView> rewardView;
    IndexBindings keyBindings;
    Ref<Label> desc;
    Ref<Label> progressText;
    /// Pushed the target.
    IndexBindings conditionBinds;
    Ref<Image> fillProgress;
    std::vector<Ref<ProgressScript>> progressScripts;
    Ref<Button> btnGet;
    /// Pushed the `QuestState`.
    IndexBindings stateBindings;
    Ref<Vostrel::InterstitialLogDataView> logShowInterstitial;
    /// Not read: every claim is logged under the placement of quests.
    int placement = 4;
    RewardTypeFlag rewardTypeFlag = RewardTypeFlag::ClaimInstantInPopup;
    float multi = 2;
    Orvik::QuestState questState = QuestState::None;
    bool ignoreEarningLog = false;

    Orvik::QuestState QuestState() const { return questState; }

    virtual void Setup(std::shared_ptr<BaseQuestItem> data);
    virtual void UpdateStatus();
    /// Claims the reward, if the quest is complete.
    void GetReward();
    bool ReadyToTake();

protected:
    void Register() override;
    void OnEnable() override { UpdateStatus(); }
    virtual void BaseUpdateStatus();

private:
    std::shared_ptr<BaseQuestItem> data_;

    ENGINE_TYPE(GenericQuestItemView, BaseFrameworkView,
                (avatar, rewardView, keyBindings, desc, progressText, conditionBinds, fillProgress, progressScripts,
                 btnGet, stateBindings, logShowInterstitial, placement, rewardTypeFlag, multi, questState,
                 ignoreEarningLog))
};

using QuestRows = std::vector<Ref<GenericQuestItemView>>;

/// A row that finds its daily quest by itself.
class QuestItemView : public GenericQuestItemView {
public:
    int key = 0;

protected:
    void OnKernelLoaded() override;

    ENGINE_TYPE(QuestItemView, GenericQuestItemView, (key))
};

}  // namespace Orvik
