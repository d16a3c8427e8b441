/*
 * Tracks how far a stage is built and shows it on the stage and its items. The stored amount lives
 * in the shared player data, while `currentDisplay_` is what the screen shows. `Add` moves both
 * together; `DelayAdd` changes the stored amount at once and lets the `Fill` routine bring the
 * display after it. The single amount is dealt to the items in order, so one fills before the next
 * starts. `SetTarget` has to come first, as it supplies the costs, the index and the data.
 */
#include "economy/builder/builder_stage.h"

#include "economy/builder/builder_data.h"
#include "ui/progress/progress_script.h"
#include "ui/progress/progress_script_int.h"

namespace Orvik {

ENGINE_REGISTER(BuilderItem, BuilderStage);

namespace {

void ShowFraction(const std::vector<Ref<ProgressScript>>& displays, int amount, int target) {
    // The floor of 1 avoids a division by zero when the target is 0.
    const float fraction = static_cast<float>(amount) / static_cast<float>(std::max(target, 1));
    ForEachPresent(displays, [fraction](ProgressScript& display) { display.OnChanged(fraction); });
}

}  // namespace

void BuilderItem::Register() {
    bindFinish.Init();
    isInProgress.Init();
}

void BuilderItem::SetTarget(int target, int currentValue, bool isCurrent) {
    target_ = target;
    ForEachPresent(progressScriptInt, [target](ProgressScriptInt& display) { display.SetTarget(target); });
    SetCurrent(currentValue, false);
    SetInprogress(isCurrent);
    // An item that is already full when it is set up is marked as done, so its finish actions do
    // not run again.
    once_ = IsFinish();
    bindFinish.Set(once_);
}

void BuilderItem::SetCurrent(int value, bool check) {
    current = value;
    UpdateProgress();
    // The exchange is reached only by a checked, full item, so the flag is set at the first
    // completion and stops later ones.
    if (!check || !IsFinish() || std::exchange(once_, true)) return;
    BaseActionScriptListExtensions::StartAction(actionOnFinish);
    bindFinish.Set(true);
}

void BuilderItem::OnAllFinish() { BaseActionScriptListExtensions::StartAction(actionOnFinishWhole); }

void BuilderItem::UpdateProgress() {
    ShowFraction(bindProgress, current, target_);
    ForEachPresent(progressScriptInt, [this](ProgressScriptInt& display) { display.OnChanged(current); });
}

void BuilderStage::SetTarget(ArrayInt target, int stageIndex, std::shared_ptr<BuilderPlayerData> playerData) {
    target_ = std::move(target);
    index_ = stageIndex;
    builderPlayerData_ = std::move(playerData);
    currentDisplay_ = Current();
    total_ = target_.Sum();
    ForEachPresent(bindProgress, &ProgressScript::CheckRegister);
    UpdateProgress();

    ForEachPresent(items, [](BuilderItem& item) { item.GetNode().SetActive(false); });
    const std::vector<int> filled = GetProgressInt();
    const int inProgress = CurrentInprogress();
    ForEachItem([&](BuilderItem& item, int i) {
        item.GetNode().SetActive(true);
        item.CheckRegister();
        item.SetTarget(target_.values.at(i), filled.at(i), i == inProgress);
    });
}

int BuilderStage::Current() const { return builderPlayerData_ ? builderPlayerData_->stages.at(index_) : 0; }

void BuilderStage::SetCurrent(int value) {
    if (builderPlayerData_) builderPlayerData_->stages.at(index_) = value;
}

int BuilderStage::Accept(int amount) {
    // With 15 of 20 stored, an offer of 7 is cut to 5. A stored amount above the total gives 0
    // instead of taking material back.
    const int accepted = std::max(std::min(amount, total_ - Current()), 0);
    SetCurrent(Current() + accepted);
    return accepted;
}

int BuilderStage::Add(int amount) {
    const int accepted = Accept(amount);
    Display(Current());
    return accepted;
}

int BuilderStage::DelayAdd(int add, Vec2 delay) {
    delay_ = delay;
    // Taken before `Accept`, so the fill starts from the amount before this addition.
    if (!fill_.IsActive()) currentDisplay_ = Current();
    renewAdd_ = true;
    const int accepted = Accept(add);
    if (!fill_.IsActive()) fill_ = StartWorldRoutine(Fill());
    return accepted;
}

Routine BuilderStage::Fill() {
    co_await Seconds(delay_.x);
    int start = currentDisplay_;
    float elapsed = 0;
    while (currentDisplay_ < Current()) {
        // An addition during the fill restarts the timing from the amount now shown, so the
        // display does not jump.
        if (std::exchange(renewAdd_, false)) {
            start = currentDisplay_;
            elapsed = 0;
        }
        elapsed += Time::Delta();
        const float share = TimeFraction(elapsed, delay_.y);
        // From 10 towards 20, a share of 0.5 shows 15. The last step takes the exact amount, so
        // rounding cannot leave it short.
        Display(share < 1 ? start + ToInt(static_cast<float>(Current() - start) * share) : Current());
        co_await NextFrame();
    }
    currentDisplay_ = Current();
}

void BuilderStage::Display(int amount) {
    currentDisplay_ = amount;
    UpdateProgress();
    const std::vector<int> filled = GetProgressInt();
    const int inProgress = CurrentInprogress();
    ForEachItem([&](BuilderItem& item, int i) {
        // Checked against the displayed amount, so in a delayed fill an item's finish actions wait
        // until the display gets there.
        item.SetCurrent(filled.at(i), true);
        item.SetInprogress(i == inProgress);
    });
}

void BuilderStage::ForEachItem(const std::function<void(BuilderItem&, int)>& visit) const {
    for (int i = 0; i < std::min(Count(items), Count(target_.values)); ++i) {
        if (items[i]) visit(*items[i], i);
    }
}

void BuilderStage::SetState(LevelSelectState state) {
    state_ = state;
    OrvikExtensions::OnChanged(bindState, static_cast<int>(state));
}

void BuilderStage::OnAllFinish() {
    ForEachPresent(items, &BuilderItem::OnAllFinish);
    BaseActionScriptListExtensions::StartAction(actionOnFinishWhole);
}

void BuilderStage::UpdateProgress() { ShowFraction(bindProgress, currentDisplay_, total_); }

int BuilderStage::CurrentInprogress() const {
    int remaining = currentDisplay_;
    // With costs of 5, 10 and 5 and 8 shown, the first is covered, 3 remain, and 10 exceeds 3, so
    // item 1 is in progress. When all are full the result is -1.
    for (int i = 0; i < Count(target_.values); ++i) {
        if (target_.values[i] > remaining) return i;
        remaining -= target_.values[i];
    }
    return -1;
}

std::vector<int> BuilderStage::GetProgressInt() const {
    std::vector<int> filled;
    int remaining = currentDisplay_;
    for (const int target : target_.values) {
        // The same numbers give 5, 3 and 0: the remainder is negative after the second item, hence
        // the floor.
        filled.push_back(std::min(std::max(remaining, 0), target));
        remaining -= target;
    }
    return filled;
}

}  // namespace Orvik
