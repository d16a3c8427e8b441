#pragma once

#include "binding/actions/base_action_script.h"
#include "foundation/records/value_records.h"

namespace Engine {
class Button;
}

/// Actions that block input, press buttons, or make a request of the game or a service.

namespace Orvik {

class BaseButton;

class ActionScriptTurnOffRaycast : public BaseActionScript {
public:
    /// Whether input goes on, and, if positive, the seconds of game time after which input that went off comes back.
    BoolFloat turnOn;

    void DoAction() override;

    ENGINE_TYPE(ActionScriptTurnOffRaycast, BaseActionScript, (turnOn))
};

/// Blocks input for some game time, from the start and not from the end of the start's delay.
class ActionTurnRaycast : public BaseActionScript {
public:
    float delay = 1;

    using BaseActionScript::StartAction;
    void StartAction() override;

    ENGINE_TYPE(ActionTurnRaycast, BaseActionScript, (delay))
};

/// Blocks input for some real time, so it also ends while the game is paused.
class ActionScriptStopInputFor : public BaseBaseActionScript {
public:
    float delay = 1;

    void DoAction() override;

    ENGINE_TYPE(ActionScriptStopInputFor, BaseBaseActionScript, (delay))
};

class ActionScriptPlayButton : public BaseActionScript {
public:
    std::vector<Ref<BaseButton>> buttons;
    /// Pressed even when a finger could not.
    std::vector<Ref<Button>> buttons2;

    void DoAction() override;

private:
    int depth_ = 0;

    ENGINE_TYPE(ActionScriptPlayButton, BaseActionScript, (buttons, buttons2))
};

/// Asks the game controller for one of its built-in actions. Only the plain start does so.
class ActionScriptBuiltIn : public BaseBaseActionScript {
public:
    int key = 0;

    using BaseBaseActionScript::StartAction;
    void StartAction() override;

    ENGINE_TYPE(ActionScriptBuiltIn, BaseBaseActionScript, (key))
};

class ActionScriptCheckWon : public BaseActionScript {
public:
    void DoAction() override;

    ENGINE_TYPE(ActionScriptCheckWon, BaseActionScript, ())
};

/// Asks for the player's leave to track, where the system wants that.
class AskATTrackingScript : public BaseActionScript {
public:
    void DoAction() override;

    ENGINE_TYPE(AskATTrackingScript, BaseActionScript, ())
};

}  // namespace Orvik
