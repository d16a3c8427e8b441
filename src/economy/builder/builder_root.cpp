/*
 * Runs the builder between the saved progress, the stage views and the UI. `Register` loads the
 * data and fits it to the database; `OnKernelLoaded` then sets up the views, picks a starting
 * stage and connects the UI. From there the held button drives `TryToBuild`, which turns time into
 * units, and `Build`, which moves them from the stock into a stage. The views share the root's
 * `BuilderPlayerData` object, so what a view changes is what `Save` writes. Finishing a stage
 * saves at once, other building after a short delay.
 */
#include "economy/builder/builder_root.h"

#include "core/events/subject_controller.h"
#include "core/kernel/kernel.h"
#include "core/saves/reactive_player_data.h"
#include "core/saves/session_data.h"
#include "economy/builder/builder_stage.h"
#include "economy/builder/builder_ui.h"
#include "economy/builder/stage_pager.h"
#include "foundation/timing/deferred_calls.h"
#include "ui/screens/base_screen.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

ENGINE_REGISTER(BuilderRoot);
ENGINE_REGISTER_METHODS(BuilderRoot, FocusUnfinishedStage, OnNext);

namespace {

constexpr int kSaveSlot = 0;
constexpr float kSaveDelay = 0.5f;
/// A stage that costs no more than this only holds a place.
constexpr int kPlaceholderTotal = 10;

}  // namespace

void BuilderRoot::Register() {
    if (!database) database = Kernel::GetDatabase<BuilderDatabase>();
    if (!database) Log::Error("there is no BuilderDatabase");

    Orvik::BuilderPlayerData& data = *builderPlayerData_;
    data = Orvik::BuilderPlayerData::Load({});
    // The list is lengthened but not cut, so `at(index)` holds wherever `HasStage` does, and
    // progress beyond a shortened database is kept.
    if (Count(data.stages) < StageCount()) data.stages.resize(StageCount());
    if (finishFirst && HasStage(0)) data.stages[0] = TotalOf(0);

    const auto showSwitch = [this](const EquipDataUpdate& update) {
        if (update.updateType != EquipDataUpdateType::Switch || update.key != unlockEquipDataEnum) return;
        if (builderUi) builderUi->CurrentChange(EquippedStage(-1));
    };
    SubjectController::OnEquipDataUpdate().Subscribe(showSwitch).AddTo(*this);
    if (syncStock0.value2) property_ = &SessionData().GetCustomProperty(syncStock0.value);
}

void BuilderRoot::OnKernelLoaded() {
    if (!builderUi) {
        const Ref<BaseScreen> home = ScreenRoot().Resolve("HomeScreen");
        if (home) builderUi = home->ResolveDependency<BuilderUI>();
    }
    SetUpStages();

    const auto addStock = [this](Vec2Int change) {
        builderPlayerData_->stocks.Add(change.x, change.y);
        StockChange(builderPlayerData_->stocks[change.x]);
        OnCurrentStageChanged();
    };
    SubjectController::BuilderAddStock().Subscribe(addStock).AddTo(*this);

    const int equipped = EquippedStage(0);
    // A stage without a view cannot be shown: with three views, an equipped stage of 5 starts at 0
    // instead.
    currentStage.Set(ViewOf(equipped) ? equipped : 0);
    ConnectUi();
    StockChange(CurrentStock());
    UpdateState();
    currentStage.Subscribe([this] { OnCurrentStageChanged(); }).AddTo(*this);
}

void BuilderRoot::SetUpStages() {
    // All views are hidden first, so those with no stage in the database stay out of sight.
    ForEachPresent(stages, [](BuilderStage& view) { view.GetNode().SetActive(false); });
    for (int i = 0; i < StageCount(); ++i) {
        const Ref<BuilderStage> view = ViewOf(i);
        if (!view) continue;
        view->GetNode().SetActive(true);
        view->SetTarget(database->stages[i], i, builderPlayerData_);
    }
}

void BuilderRoot::ConnectUi() {
    if (!IsPresent(builderUi, "builder ui null")) return;
    BuilderUI& ui = *builderUi;
    // The callbacks that capture `ui` are tied to it, while the build handler uses this component
    // and is tied to that.
    currentStage.Init([&ui](int stage) { ui.CurrentChange(stage); }).AddTo(ui);
    fillable.Init([&ui](bool canBuild) { ui.OnFillable(canBuild); }).AddTo(ui);
    ui.build.Subscribe([this](bool held) { TryToBuild(held); }).AddTo(*this);
    if (!IsPresent(paginator)) return;
    paginator->SetButton(*this, currentStage, ui.PreButton(), ui.NextButton(), ui.BindPre(), ui.BindNext(),
                         ui.SwiftButtons());
}

Ref<BuilderStage> BuilderRoot::ViewOf(int index) const {
    return index >= 0 && index < Count(stages) ? stages[index] : nullptr;
}

int BuilderRoot::EquippedStage(int whenNone) const {
    const std::vector<PlayerDataEquipData>& kinds = PlayerData().equipData;
    if (unlockEquipDataEnum < 0 || unlockEquipDataEnum >= Count(kinds)) return whenNone;
    return kinds[unlockEquipDataEnum].GetSwitchValue(whenNone);
}

void BuilderRoot::AddStock(int i, int value) {
    CheckRegister();
    builderPlayerData_->stocks.Add(i, value);
    StockChange(CurrentStock());
    Save();
    Log::Info("add stock");
    UpdateFillable();
}

UnlockEquipState BuilderRoot::IsFinish(int itemIndex) {
    return IsStageFinish(itemIndex) ? UnlockEquipState::Unlocked : UnlockEquipState::Locked;
}

bool BuilderRoot::IsStageFinish(int index) {
    CheckRegister();
    if (!HasStage(index)) {
        Log::Error("out of range");
        return false;
    }
    // A stage without items does not count as finished, although its total of 0 is reached. With
    // costs of 5 and 10, 14 units are not enough and 15 are.
    return !database->stages[index].values.empty() && builderPlayerData_->stages.at(index) >= TotalOf(index);
}

LevelSelectState BuilderRoot::GetState(int index) {
    if (IsStageFinish(index)) return LevelSelectState::Unlocked | LevelSelectState::Passed;
    if (index == 0) return LevelSelectState::Unlocked;
    const int previous = index - 1;
    // Compares totals instead of asking `IsStageFinish`, so a stage without items does not block
    // the one after it: 0 of 0 counts as reached.
    const bool isReached = HasStage(previous) && builderPlayerData_->stages.at(previous) >= TotalOf(previous);
    return isReached ? LevelSelectState::Unlocked : LevelSelectState::Locked;
}

void BuilderRoot::FocusUnfinishedStage() {
    CheckRegister();
    for (int i = 0; i < std::min(StageCount(), Count(stages)); ++i) {
        if (!IsStageFinish(i)) return currentStage.Set(i);
    }
    currentStage.Set(0);
}

void BuilderRoot::TryToBuild(bool onHold) {
    // The time held drives the speed curve and starts again from 0 on release; `remain_` is left
    // alone.
    delta_ = onHold ? delta_ + Time::Delta() : 0;
    if (!onHold) return;
    const int stage = CurrentStage();
    if (IsStageFinish(stage)) {
        if (fillable.Value()) UpdateFillable();
        return;
    }

    const float speed = speedCurve.SpeedAfter(delta_);
    const float seconds = remain_ + Time::Delta();
    // At 100 units a second, a frame of 0.025 seconds gives 2.5, so 2 units are built and 0.005
    // seconds carried over. A frame that builds nothing leaves `remain_` as it was.
    const int units = ToInt(seconds * speed);
    if (Build(stage, std::min(units, CurrentStock())) <= 0) return;
    // Charges the time for the units asked for, even where the stock or the stage allowed fewer,
    // so no backlog of time builds up.
    remain_ = seconds - static_cast<float>(units) / speed;

    const auto saveAndRefresh = [this] {
        Save();
        UpdateFillable();
    };
    // Until the delay is over, the progress is only in memory; `unsaved_`, set by `Build`, lets a
    // pause save it earlier.
    OrvikExtensions::ActionDelay(WhileAlive(saveAndRefresh), kSaveSlot, kSaveDelay);
    BaseActionScriptListExtensions::StartAction(onBuilds);
    // The check at the top turns a full stage away, so holding on does not finish it a second
    // time.
    if (IsStageFinish(stage)) FinishStage(stage);
}

int BuilderRoot::Build(int stage, int addAmount) {
    const Ref<BuilderStage> view = ViewOf(stage);
    if (addAmount <= 0 || !view || !view->IsUnlocked()) return 0;
    const int accepted = delayAdd.y > 0 ? view->DelayAdd(addAmount, delayAdd) : view->Add(addAmount);
    // Only what the stage took is paid for: offered 7 with room for 5, it takes 5 and the stock
    // drops by 5.
    builderPlayerData_->stocks.Add(kMaterial, -accepted);
    unsaved_ = true;
    StockChange(CurrentStock());
    // Filling a stage can unlock the next, so the states are worked out again.
    UpdateState();
    if (const Ref<BuilderStage> shown = ViewOf(CurrentStage()); shown && builderUi)
        builderUi->TweenTo(shown->Current());
    return accepted;
}

void BuilderRoot::FinishStage(int index) {
    // In the same frame as any reward of these actions, which a kill would otherwise let the player earn again.
    Save();
    if (builderUi) builderUi->OnFinishedMoment();
    stages.at(index)->OnAllFinish();
    BaseActionScriptListExtensions::StartAction(onAStageFinish, index);
    UpdateFillable();
}

void BuilderRoot::Save() {
    unsaved_ = false;
    builderPlayerData_->Save();
}

void BuilderRoot::OnAppPause(bool paused) {
    if (paused && unsaved_) Save();
}

// Only announces the value; the caller has to change the stock beforehand.
void BuilderRoot::StockChange(int value) {
    OrvikExtensions::OnChanged(bindStock0, value);
    if (builderUi) builderUi->ChangeStock(value);
    if (property_) property_->Set(value);
}

void BuilderRoot::UpdateState() {
    for (int i = 0; i < Count(stages); ++i) {
        if (stages[i]) stages[i]->SetState(GetState(i));
    }
}

void BuilderRoot::UpdateFillable() {
    // The stage and the stock are read when this runs, not when it is scheduled, so it sees the
    // outcome of the changes made in between.
    const auto update = [this] {
        const Ref<BuilderStage> view = ViewOf(CurrentStage());
        fillable.Set(CurrentStock() > 0 && view && view->IsUnlocked() && !view->IsFinish());
    };
    OrvikExtensions::ExecuteInNextFrame(update).AddTo(*this);
}

void BuilderRoot::OnCurrentStageChanged() {
    if (const Ref<BuilderStage> view = ViewOf(CurrentStage()); view && builderUi) {
        builderUi->SetFinish(view->IsFinish());
        builderUi->SetTarget(view->Total(), view->Current());
        // A total of 10 still counts as a placeholder; 11 does not.
        OrvikExtensions::OnChanged(builderUi->Availables(), TotalOf(CurrentStage()) > kPlaceholderTotal);
    }
    UpdateFillable();
    OrvikExtensions::OnChanged(bindCurrentStage, CurrentStage());
}

void BuilderRoot::OnNext() {
    if (builderUi) builderUi->OnNext();
}

}  // namespace Orvik
