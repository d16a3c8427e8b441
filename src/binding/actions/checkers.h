#pragma once

#include "binding/actions/base_checkers.h"

namespace Orvik {

/// Shows one of the flags that the game keeps for the day.
class DailyDataGameChecker : public BaseChecker {
public:
    int key = 0;

    bool GetCheck() override;

    ENGINE_TYPE(DailyDataGameChecker, BaseChecker, (key))
};

/// Leaves the check to the game controller.
class CheckScriptGameController : public BaseCheckScript {
public:
    int key = 0;
    Ref<Node> target;

    Ref<Node> Target() const { return target ? target : Ref<Node>(GetNode()); }
    bool Check() override;

    ENGINE_TYPE(CheckScriptGameController, BaseCheckScript, (key, target))
};

/// Opens a tutorial hint that the player has not seen, and then starts its actions.
class CheckScriptPopupTutorial : public BaseCheckScript {
public:
    int tutorialPopup = 0;
    ActionScripts actions;

    bool Check() override;

    ENGINE_TYPE(CheckScriptPopupTutorial, BaseCheckScript, (tutorialPopup, actions))
};

}  // namespace Orvik
