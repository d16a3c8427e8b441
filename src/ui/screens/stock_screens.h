#pragma once

#include "economy/rewards/reward_type_flag.h"
#include "ui/screens/base_screen.h"

namespace Orvik {

class Offer;
class TweenDisplayScript;

class HomeScreen : public BaseScreen {
public:
    /// Only the first is considered.
    std::vector<int> subscriptions;
    /// Seconds before a subscription's reward is taken.
    float delayTime = 0;
    RewardTypeFlag rewardTypeFlag = RewardTypeFlag::ClaimInstantInPopup;

    bool GetSomeThingShow() override;
    void TakeReward(int key);

private:
    bool TakeHomeStep(ShowOrder step);
    bool CheckSubscription();
    bool CheckOffer();
    void ProposeWhenClear(const std::shared_ptr<Offer>& offer);
    void ActiveAndShow(const Offer& offer);

    /// The offer's wait for popups and dialogs to close.
    Subscription showDisposable_;

    ENGINE_TYPE(HomeScreen, BaseScreen, (subscriptions, delayTime, rewardTypeFlag))
};

/// A screen that a level can be played on.
class LevelScreen : public BaseScreen {
public:
    Ref<TweenDisplayScript> tweenCoin;
    Ref<TweenDisplayScript> tweenGem;
    Ref<TweenDisplayScript> tweenScore;
    Ref<ToggleScript> onReady;
    Ref<ToggleScript> onPlaying;
    std::vector<Ref<IndexBindingScriptBase>> startGameLevelBindings;

    /// Shows the screen for a new game, by transition.
    void SetupStartLevel(int currentLevelValue);

protected:
    void Register() override;

    ENGINE_TYPE(LevelScreen, BaseScreen, (tweenCoin, tweenGem, tweenScore, onReady, onPlaying, startGameLevelBindings))
};

class PlayScreen : public LevelScreen {
public:
    bool prepareGameOnShow = false;

    void OnShowHandler() override;

    ENGINE_TYPE(PlayScreen, LevelScreen, (prepareGameOnShow))
};

class ShopScreen : public LevelScreen {
    ENGINE_TYPE(ShopScreen, LevelScreen, ())
};

class LevelSelectScreen : public BaseScreen {
    ENGINE_TYPE(LevelSelectScreen, BaseScreen, ())
};

}  // namespace Orvik
