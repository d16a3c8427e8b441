#pragma once

#include "economy/quests/quest_item_view.h"
#include "ui/behaviours/observable_view.h"

namespace Orvik {

class BindingToStringTextChange;
class PlayerPrefInt;

/// A row that finds its achievement by itself, and also shows the progress within the current tier.
class AchievementItemView : public GenericQuestItemView {
public:
    int key = 0;
    std::vector<Ref<ProgressScript>> fragmentProgress;
    std::vector<Ref<BindingToStringTextChange>> fragmentProgressText;
    bool tween = false;
    float timeTween = 0.5f;
    std::shared_ptr<AchievementItem> Data;

    int Key() const { return Require(Data, "the row has no achievement").key; }
    /// A record from a popup replaces that of `key`.
    void Setup(std::shared_ptr<BaseQuestItem> data) override;
    void UpdateStatus() override;

protected:
    void OnKernelLoaded() override;
    void ShowFragment(float progress);

    ENGINE_TYPE(AchievementItemView, GenericQuestItemView,
                (key, fragmentProgress, fragmentProgressText, tween, timeTween))
};

/// Celebrates what has been gained since the row was last brought up to date in this run.
class AchievementItemView_StupidUpdateEnable : public AchievementItemView {
public:
    Animators anims;
    /// Pushed the gain.
    IndexBindings addBinds;
    float delayTween = 1;
    Animators animsOnTween;

    void UpdateStatus() override;
    void Tween(float progress) { ShowFragment(progress); }

protected:
    void Register() override;
    void OnEnable() override;

private:
    PlayerPrefInt LastShown() const;
    void Celebrate(int gain);

    ENGINE_TYPE(AchievementItemView_StupidUpdateEnable, AchievementItemView,
                (anims, addBinds, delayTween, animsOnTween))
};

/// Appears, adds its first value to an achievement before the player's eyes, and claims the tier if that completes it.
class ObservableViewAchievement : public ObservableView {
public:
    Ref<AchievementItemView> achievementView;
    ActionScripts actionScripts;
    /// These four are real seconds.
    float timeTween = 3;
    float delayStartAction = 1;
    float delayAfterAction = 0.5f;
    float delayGetReward = 0.2f;

    Routine Ie(std::vector<int> values) override;

    ENGINE_TYPE(ObservableViewAchievement, ObservableView,
                (achievementView, actionScripts, timeTween, delayStartAction, delayAfterAction, delayGetReward))
};

}  // namespace Orvik
