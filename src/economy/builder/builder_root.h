#pragma once

#include "binding/actions/base_action_script.h"
#include "binding/sources/binding_reactive_properties.h"
#include "economy/builder/builder_data.h"
#include "economy/equipment/unlock_equip_state.h"
#include "ui/lists/level_select_state.h"

namespace Orvik {

class BuilderStage;
class BuilderUI;
class Paginator3DScript;

/// The builder: while its button is held, material flows into the current stage. A finished stage unlocks the next.
class BuilderRoot : public BaseFrameworkView {
public:
    /// The kind of equipment whose selected item is the stage to start at.
    int unlockEquipDataEnum = 0;
    /// The service host's, unless it is set.
    std::shared_ptr<BuilderDatabase> database;
    /// The first stage comes ready built.
    bool finishFirst = true;
    std::vector<Ref<BuilderStage>> stages;
    IndexBindings bindStock0;
    IntBindingReactiveProperty currentStage;
    BoolBindingReactiveProperty fillable;
    /// The home screen's, unless it is set.
    Ref<BuilderUI> builderUi;
    SpeedCurve speedCurve;
    Ref<Paginator3DScript> paginator;
    /// A custom property of the session, and whether the stock is mirrored into it.
    IntBool syncStock0;
    std::vector<Ref<IndexBindingScript>> bindCurrentStage;
    ActionScripts onBuilds;
    /// Started with the stage's index.
    ActionScripts onAStageFinish;
    /// The wait before the items fill, and how long they take. Without a duration they fill at once.
    Vec2 delayAdd{1, 0.5f};

    Orvik::BuilderPlayerData& BuilderPlayerData() const { return *builderPlayerData_; }
    int CurrentStage() const { return currentStage.Value(); }
    int CurrentStock() const { return builderPlayerData_->stocks[kMaterial]; }
    void AddStock(int i, int value);

    UnlockEquipState IsFinish(int itemIndex);
    bool IsStageFinish(int index);
    bool IsCurrentFinish() { return IsStageFinish(CurrentStage()); }
    LevelSelectState GetState(int index);
    void FocusUnfinishedStage();

    /// One frame of the build button.
    void TryToBuild(bool onHold);
    /// Returns how much material went into the stage.
    int Build(int stage, int addAmount);

    void StockChange(int value);
    void UpdateState();
    /// In the next frame.
    void UpdateFillable();
    void OnCurrentStageChanged();
    void OnNext();

protected:
    void Register() override;
    void OnKernelLoaded() override;
    void OnDisable() override { Log::Error("disable"); }
    void OnAppPause(bool paused) override;

private:
    static constexpr int kMaterial = 0;

    int StageCount() const { return database ? Count(database->stages) : 0; }
    bool HasStage(int index) const { return index >= 0 && index < StageCount(); }
    int TotalOf(int index) const { return HasStage(index) ? database->stages[index].Sum() : 0; }
    Ref<BuilderStage> ViewOf(int index) const;
    int EquippedStage(int whenNone) const;
    void SetUpStages();
    void ConnectUi();
    void FinishStage(int index);
    void Save();

    std::shared_ptr<Orvik::BuilderPlayerData> builderPlayerData_ = std::make_shared<Orvik::BuilderPlayerData>();
    /// The time that is carried into the next frame, and how long the button has been held.
    float remain_ = 0;
    float delta_ = 0;
    bool unsaved_ = false;
    Reactive<int>* property_ = nullptr;

    ENGINE_TYPE(BuilderRoot, BaseFrameworkView,
                (unlockEquipDataEnum, database, finishFirst, stages, bindStock0, currentStage, fillable, builderUi,
                 speedCurve, paginator, syncStock0, bindCurrentStage, onBuilds, onAStageFinish, delayAdd))
};

}  // namespace Orvik
