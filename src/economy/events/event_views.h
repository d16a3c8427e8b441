#pragma once

#include "binding/actions/base_action_script.h"
#include "binding/sources/binding_reactive_properties.h"
#include "core/pools/pool_collection.h"
#include "economy/events/static_data_controller.h"
#include "economy/rewards/reward_view.h"
#include "economy/shop/trade_data.h"
#include "ui/popups/base_popup.h"

namespace Orvik {

class BindingToStringTextChange;
class CountDownView;
class ProgressIntArrayScript;
class ProgressIntPrefabBar;

/// The home screen's widget for one event slot. Starting it as an action refreshes it.
class EventDayManager : public BaseActionScript {
public:
    int eventType = 0;
    /// The event's key; -1 for an empty slot.
    IntBindingReactiveProperty eventBind;
    IntBindingReactiveProperty progressStateBinding;
    Ref<Button> openButton;
    Ref<BindingToStringTextChange> bindEventName;
    Ref<CountDownView> countDownView;
    Ref<ProgressIntArrayScript> arrayProgressBar;
    Ref<RewardView> currentRewardView;
    Ref<Button> takeRewardButton;
    EarningRewardSetting earningSetting;
    ProgressState currentState = ProgressState::NotActive;

    StaticDataController::EventRecord Data() const { return StaticDataController::EventIn(eventType); }
    void LoadEvent();
    void UpdateView();
    /// Takes the current milestone if it has been reached.
    void TakeReward();
    void DoAction() override;

protected:
    void Register() override;
    void OnKernelLoaded() override;
    void OnEnable() override;
    void OnAppFocus(bool focused) override;

private:
    void OpenPopup();

    ENGINE_TYPE(EventDayManager, BaseActionScript,
                (eventType, eventBind, progressStateBinding, openButton, bindEventName, countDownView, arrayProgressBar,
                 currentRewardView, takeRewardButton, earningSetting, currentState))
};

/// The event popup's list: a row for each milestone of a slot.
class GenericPopupEventDependency : public BasePopupDependency {
public:
    int eventType = 0;
    /// Pushed the event's key; -1 for an empty slot.
    IndexBindings bindEvent;
    PoolCollection<RewardViewExtended> rewards;
    Ref<CountDownView> countDownView;
    Ref<ProgressIntPrefabBar> claimProgressBar;
    Ref<ProgressIntArrayScript> arrayProgressBar;
    /// Pushed the index of the current milestone.
    IndexBindings focusScript;
    Ref<RewardView> currentReward;
    Ref<RewardView> lastReward;
    Ref<BindingToStringTextChange> eventName;
    EarningRewardSetting earningSetting;

    StaticDataController::EventRecord Data() const { return StaticDataController::EventIn(eventType); }
    void LoadDataAndRegisterView();
    void UpdateProgress();
    /// The points are not tested: a row's `onReady` toggles must keep its button from being pressed too early.
    void TakeReward(int i);
    void OnShow() override;

protected:
    void Register() override;

private:
    void RentRows(const std::vector<Product>& products);

    /// The record that the rows were made for.
    StaticDataController::EventRecord shown_;

    ENGINE_TYPE(GenericPopupEventDependency, BasePopupDependency,
                (eventType, bindEvent, rewards, countDownView, claimProgressBar, arrayProgressBar, focusScript,
                 currentReward, lastReward, eventName, earningSetting))
};

/// Makes its popup open by itself, once for each event that it announces.
class PopupInformEventDependency : public BasePopupDependency {
public:
    /// The keys of those events.
    std::vector<int> eventChecks;
    IndexBindings enumBinds;
    /// A node is shown for the key `value`, or with `value2` for every other key.
    std::vector<IntBoolGameObject> setActives;
    int eventType = 0;

    StaticDataController::EventRecord Data() const { return StaticDataController::EventIn(eventType); }
    void Set(int navigateEnum);
    void OnShow() override {}
    bool ReadyToShow() override;

    ENGINE_TYPE(PopupInformEventDependency, BasePopupDependency, (eventChecks, enumBinds, setActives, eventType))
};

}  // namespace Orvik
