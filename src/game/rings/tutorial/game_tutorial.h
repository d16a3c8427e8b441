#pragma once

#include "animation/sequences/rx_sequence_animator2.h"
#include "binding/core/index_binding_script.h"
#include "game/flow/tutorial/base_game_tutorial.h"
#include "game/rings/prelude.h"
#include "game/templates/blocks/grid_placement.h"
#include "game/templates/blocks/tutorial_step.h"

namespace Brannoc {

class GameController;

/// The game's end of the framework's scripted tutorial. The ring game has no script: its controller teaches the first
/// two levels by itself.
class GameTutorial : public BaseGameTutorial<GameController> {
public:
    using Step = std::shared_ptr<TutorialStep>;

    std::vector<Step> tutorialSteps;
    std::vector<Ref<IndexBindingScript>> sortOrderByTut;
    Ref<RxSequenceAnimator2> tutHandAnimator;
    Ref<MaskPoint> maskPoint;
    Ref<ToggleScript> bindingActiveOnTutorial;
    Ref<ToggleScript> onHandEnable;
    Toggles skipables;

    const Step& CurrentTutStep() const { return currentTutStep_; }
    void SetCurrentTutStep(Step step) { currentTutStep_ = std::move(step); }
    const BaseTutorialStep* CurrentBaseStep() const override { return currentTutStep_.get(); }

    bool IsInTutorial() const { return HasIndex(tutorialSteps, PlayerData().tutorialStep); }
    /// Null when no step has that index.
    Step GetWaitStep(int waitIndex) const;
    void StopTut() override {}

private:
    Step currentTutStep_;
    std::vector<Vec3> lastTutVector3S_;

    ENGINE_TYPE(GameTutorial, BaseGameTutorial,
                (tutorialSteps, sortOrderByTut, tutHandAnimator, maskPoint, bindingActiveOnTutorial, onHandEnable,
                 skipables, lastTutVector3S_))
};

}  // namespace Brannoc
