#pragma once

#include "binding/triggers/invokers.h"
#include "core/saves/reactive_player_data.h"
#include "game/flow/tutorial/base_tutorial_step.h"

namespace Orvik {

/// Shows and hides the views of a scripted tutorial as the player's step changes.
template <class Controller>
class BaseGameTutorial : public BaseFrameworkView, public IActiveTutorialComponents {
public:
    std::vector<Ref<ActiveOnTutStep>> activeOnTuts;
    Ref<Controller> GameController;

    void Set(Controller& gc) { GameController = gc; }

    /// True when the tutorial takes over the board, which this one never does.
    virtual bool InitTut(bool /*isNextTut*/) {
        if (PlayerData().tutorialStep == kNone) Show(kNone, nullptr);
        return false;
    }

    void CheckActiveOnTutorialStep() { Show(PlayerData().tutorialStep, CurrentBaseStep()); }

    ENGINE_TEMPLATE_TYPE(BaseGameTutorial, BaseFrameworkView, (activeOnTuts))

private:
    static constexpr int kNone = -1;

    void Show(int index, const BaseTutorialStep* step) {
        ForEachPresent(activeOnTuts, [&](ActiveOnTutStep& view) {
            view.SetActive(index, step ? step->actionEnum : kNone, step ? step->tutEnables : 0);
        });
    }
};

}  // namespace Orvik
