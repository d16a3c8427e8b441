#pragma once

#include "binding/actions/base_action_script.h"
#include "binding/sources/binding_reactive_properties.h"
#include "core/pools/pool_item.h"
#include "foundation/records/array_records.h"
#include "ui/lists/level_select_state.h"

namespace Orvik {

class BuilderPlayerData;
class ProgressScriptInt;

/// Shows how far one item of a stage has been built.
class BuilderItem : public PoolItem {
public:
    int current = 0;
    BoolBindingReactiveProperty bindFinish;
    std::vector<Ref<ProgressScript>> bindProgress;
    BoolBindingReactiveProperty isInProgress;
    std::vector<Ref<ProgressScriptInt>> progressScriptInt;
    /// Started when the item fills, and when its whole stage is complete.
    ActionScripts actionOnFinish;
    ActionScripts actionOnFinishWhole;

    void SetTarget(int target, int currentValue, bool isCurrent);
    /// Without `check` an item that fills is not celebrated.
    void SetCurrent(int value, bool check);
    void SetInprogress(bool inProgress) { isInProgress.Set(inProgress); }
    bool IsFinish() const { return current >= target_; }
    void OnAllFinish();
    void UpdateProgress();

protected:
    void Register() override;

private:
    int target_ = 0;
    bool once_ = false;

    ENGINE_TYPE(BuilderItem, PoolItem,
                (current, bindFinish, bindProgress, isInProgress, progressScriptInt, actionOnFinish,
                 actionOnFinishWhole))
};

/// One stage, whose items fill in turn. What is built counts at once, and the items may catch up later.
class BuilderStage : public BaseFrameworkView {
public:
    BoolBindingReactiveProperty bindFinish;
    std::vector<Ref<ProgressScript>> bindProgress;
    std::vector<Ref<BuilderItem>> items;
    /// Pushed the `LevelSelectState`.
    IndexBindings bindState;
    ActionScripts actionOnFinishWhole;

    void SetTarget(ArrayInt target, int stageIndex, std::shared_ptr<BuilderPlayerData> playerData);
    int Total() const { return total_; }
    /// The stage's entry in the saved record; 0 before `SetTarget`.
    int Current() const;
    void SetCurrent(int value);
    int CurrentDisplay() const { return currentDisplay_; }

    /// Both return how much the stage had room for.
    int Add(int amount);
    /// The items begin to fill after `delay.x` seconds, and take `delay.y`.
    int DelayAdd(int add, Vec2 delay);

    void SetState(LevelSelectState state);
    bool IsUnlocked() const { return (state_ & LevelSelectState::Unlocked) != LevelSelectState::None; }
    bool IsFinish() const { return Current() >= total_; }
    void OnAllFinish();
    void UpdateProgress();
    /// The first item that is not shown as full, or -1.
    int CurrentInprogress() const;
    /// How much each item shows.
    std::vector<int> GetProgressInt() const;

protected:
    void Register() override { bindFinish.Init(); }

private:
    int Accept(int amount);
    void Display(int amount);
    Routine Fill();
    /// Visits the item views that have a target, with their index.
    void ForEachItem(const std::function<void(BuilderItem&, int)>& visit) const;

    ArrayInt target_;
    int total_ = 0;
    int index_ = 0;
    std::shared_ptr<BuilderPlayerData> builderPlayerData_;
    int currentDisplay_ = 0;
    Vec2 delay_{0};
    Subscription fill_;
    bool renewAdd_ = false;
    LevelSelectState state_ = LevelSelectState::None;

    ENGINE_TYPE(BuilderStage, BaseFrameworkView, (bindFinish, bindProgress, items, bindState, actionOnFinishWhole))
};

}  // namespace Orvik
