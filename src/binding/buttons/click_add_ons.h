#pragma once

#include "binding/buttons/base_button.h"

/// Components that add to a `Button`, whatever else it does.

namespace Engine {
class Button;
}

namespace Orvik {

class ToggleScript;

class ButtonClickSoundScript : public Component {
public:
    int sound = BaseButton::kClickSound;

protected:
    void OnFirstRun() override;

    ENGINE_TYPE(ButtonClickSoundScript, Component, (sound))
};

/// Sends an analytics event with one parameter.
class ButtonLogEvent : public Component {
public:
    std::string eventName;
    std::string paramName;
    std::string paramValue;

protected:
    void OnFirstRun() override;

    ENGINE_TYPE(ButtonLogEvent, Component, (eventName, paramName, paramValue))
};

/// Only keeps the parts of a login button together.
class LoginFacebookButton : public BaseView {
public:
    Ref<Button> btn;
    bool logInOut = false;
    std::vector<Ref<ToggleScript>> loggedToggles;

    ENGINE_TYPE(LoginFacebookButton, BaseView, (btn, logInOut, loggedToggles))
};

}  // namespace Orvik
