#pragma once

#include "core/events/bus_records.h"
#include "economy/products/product.h"
#include "engine/render/sprite.h"

namespace Orvik {

/// `Complete` is a reward that can be claimed.
ENGINE_ENUM(QuestState, None = 0, Waiting = 1, InProgress = 2, Complete = 4, Taken = 8);
ENGINE_FLAGS(QuestState);

/// A row of the game setting's quests or achievements. Its progress is in the save data, under its key.
class BaseQuestItem : public Reflected {
public:
    Sprite questAvatar;
    /// "{0}" stands for the target.
    std::string description;
    std::string logName;

    virtual int Key() const = 0;
    virtual Product GetReward() const = 0;
    virtual std::string LogName() const { return logName; }
    virtual void LogFirebase() const = 0;
    /// Marks the reward as claimed.
    virtual void FillData() const = 0;
    virtual std::string GetProgressString() const;
    /// It goes on past 1.
    virtual float GetProgress() const;
    virtual QuestState GetCurrentState() const = 0;
    /// The target.
    virtual int Condition() const { return GetReward().parameter; }
    virtual Orvik::NotifyEnum NotifyEnum() const = 0;

    ENGINE_TYPE(BaseQuestItem, Reflected, (questAvatar, description, logName))

protected:
    /// What has been counted towards the target.
    virtual int Counted() const = 0;

    QuestState StateWhileUnclaimed() const;
    void LogClaim(const std::string& eventName, const std::string& namePrefix) const;
};

/// One target and one reward, anew each day.
class DailyQuestItem : public BaseQuestItem {
public:
    int key = 0;
    /// Its `parameter` is the target.
    Product reward;

    int Key() const override { return key; }
    Product GetReward() const override { return reward; }
    void LogFirebase() const override { LogClaim("daily_quest", "QuestItem_"); }
    void FillData() const override;
    QuestState GetCurrentState() const override;
    Orvik::NotifyEnum NotifyEnum() const override { return NotifyEnum::DailyQuest; }

    ENGINE_TYPE(DailyQuestItem, BaseQuestItem, (key, reward))

protected:
    int Counted() const override;
};

/// A ladder of tiers that are claimed in turn.
class AchievementItem : public BaseQuestItem {
public:
    int key = 0;
    /// One for each tier; its `parameter` is the total that reaches it.
    std::vector<Product> rewards;
    /// The ladder goes on by its last step.
    bool isInfinitive = false;

    int Key() const override { return key; }
    Product GetReward() const override;
    void LogFirebase() const override { LogClaim("achievement", "AchievementItem_"); }
    void FillData() const override;
    QuestState GetCurrentState() const override;
    int Condition() const override { return GetIncreConditionByIndex(CurrentIndex()); }
    Orvik::NotifyEnum NotifyEnum() const override { return NotifyEnum::Achievement; }

    int IncrementProgressValue() const;
    /// The tier being worked on.
    int CurrentIndex() const;
    /// The total that reaches a tier.
    int GetIncreConditionByIndex(int index) const;

    /// A fragment is the stretch from one tier to the next.
    int GetFragmentCondition(int index) const;
    int GetFragmentProgressValue(int index) const;
    float GetFragmentProgress() const;
    std::string GetFragmentProgressString() const;

    ENGINE_TYPE(AchievementItem, BaseQuestItem, (key, rewards, isInfinitive))

protected:
    int Counted() const override { return IncrementProgressValue(); }
};

}  // namespace Orvik
