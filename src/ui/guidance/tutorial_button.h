#pragma once

#include "binding/buttons/base_button.h"

namespace Engine {
class Button;
}

namespace Orvik {

/// One step of the button tutorial, on the node of the button that it teaches.
class TutorialButton : public BaseFrameworkView {
public:
    /// A member of the game's `TutorialButtonEnum`.
    int buttonEnum = 0;
    Ref<Button> button;
    bool isInPopup = false;
    /// Of the hand, from the button.
    Vec2 offset{0};
    bool timeScaleZero = false;
    bool disableInput = false;
    float delayToStart = 0;
    /// Only this button takes taps, provided that the screen has a `graphicRaycaster`.
    bool disableOtherRaycaster = true;

    /// Gives the node a canvas and a ray caster of its own, or takes them away.
    void Focus(bool b);

private:
    std::vector<Ref<Component>> added_;

    ENGINE_TYPE(TutorialButton, BaseFrameworkView,
                (buttonEnum, button, isInPopup, offset, timeScaleZero, disableInput, delayToStart,
                 disableOtherRaycaster))
};

class TutorialHand : public BaseFrameworkView {
public:
    Ref<Node> rectTransform;

    /// Null hides the hand.
    void FocusOn(const Ref<TutorialButton>& button);
    void Action() {}

private:
    Ref<TutorialButton> button_;

    ENGINE_TYPE(TutorialHand, BaseFrameworkView, (rectTransform))
};

/// A button whose first click ever shows a hint before its action.
class TutorialPopupButton : public BaseButton {
public:
    SceneEvent action;
    int tutorialPopup = 0;

    void OnClick() override;

    ENGINE_TYPE(TutorialPopupButton, BaseButton, (action, tutorialPopup))
};

}  // namespace Orvik
