#pragma once

#include "animation/core/base_rx_animator.h"

namespace Engine {
class Button;
}

namespace Orvik {

class BasePointerScript;

/// A spot for the focus overlay: a button or a pointer script.
class BaseFocusLocation : public BaseFrameworkView {
public:
    Vec2 positionAdjust{0};
    /// The scale of the hole.
    float size = 1;
    Ref<Button> button;
    Ref<BasePointerScript> pointerScript;
    bool delayFocus = false;

    /// Focuses this spot, whatever it is given.
    void Activate(bool b);

    ENGINE_TYPE(BaseFocusLocation, BaseFrameworkView, (positionAdjust, size, button, pointerScript, delayFocus))
};

/// A darkened layer that moves its hole over one spot. A button is pressed through `fakeButton`; a pointer script takes
/// the tap itself, so the layer must let taps through the hole.
class FocusUI : public BaseBaseActionScript {
public:
    Ref<BaseFocusLocation> location;
    Ref<Button> fakeButton;
    Animators animators;
    ActionScripts onIn;
    ActionScripts onOut;
    /// From the end of the out animations until `container` is hidden.
    float delayClose = 0.5f;
    Ref<Node> container;
    Ref<Node> holeSize;

    using BaseBaseActionScript::StartAction;
    void StartAction(BaseFocusLocation& spot);
    /// No input is taken during the delay.
    void StartAction(Button& button, Vec2 adjust, float size, float delay);
    void StartAction(BasePointerScript& pointerScript, Vec2 adjust, float size, float delay);
    void DoAction() override;

    void Focus(Button& button, Vec2 adjust, float size);
    void Focus(BasePointerScript& pointerScript, Vec2 adjust, float size);
    void Close();

protected:
    void Register() override;

private:
    template <class Target>
    void FocusAfter(Target& target, Vec2 adjust, float size, float delay);
    void Open(const Node& place, Vec2 adjust, float size, bool throughFakeButton);
    Routine CloseAndHide();

    Ref<Button> current_;
    Subscription press_;
    Subscription closing_;

    ENGINE_TYPE(FocusUI, BaseBaseActionScript,
                (location, fakeButton, animators, onIn, onOut, delayClose, container, holeSize))
};

}  // namespace Orvik
