#pragma once

#include "engine/core.h"
#include "engine/services/overlay.h"

namespace Engine {

class Button;
class CanvasGroup;
class Image;
class Label;

/// The root of an overlay's prefab.
class OverlayView : public Component {
public:
    Ref<CanvasGroup> content;
    Ref<Image> picture;
    Ref<Label> title;
    Ref<Label> body;
    /// Hidden templates with a label below them; a copy of one stands for each choice.
    Ref<Button> firstChoice;
    Ref<Button> otherChoice;
    float fadeSeconds = 0.15f;

    void Show(const Overlay::Request& request);

    ENGINE_TYPE(OverlayView, Component, (content, picture, title, body, firstChoice, otherChoice, fadeSeconds))

private:
    void AddChoice(const Ref<Button>& original, const Overlay::Choice& choice);
    Routine FadeIn();
    Routine CountDown(Ref<Button> button, Overlay::Choice choice);
};

}  // namespace Engine
