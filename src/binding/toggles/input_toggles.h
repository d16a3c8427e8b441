#pragma once

#include "binding/core/toggle_script.h"
#include "engine/render/sprite.h"

namespace Engine {
class Button;
class CanvasGroup;
class GraphicRaycaster;
class Image;
class Label;
class Material;
}  // namespace Engine

namespace Orvik {

/// Lets a group and some images catch taps, or lets the taps through.
class ToggleBlockRaycast : public ToggleScript {
public:
    Ref<CanvasGroup> canvasGroup;
    std::vector<Ref<Image>> images;

    void LoadComponent() override;

protected:
    void Trigger(bool value) override;

    ENGINE_TYPE(ToggleBlockRaycast, ToggleScript, (canvasGroup, images))
};

/// The same, with the group being optional.
class ToggleScriptTurnRayCast : public ToggleScript {
public:
    Ref<CanvasGroup> canvasGroup;
    std::vector<Ref<Image>> imgs;

    void LoadComponent() override;

protected:
    void Trigger(bool value) override;

    ENGINE_TYPE(ToggleScriptTurnRayCast, ToggleScript, (canvasGroup, imgs))
};

class ToggleSwapRaycaster : public ToggleScript {
public:
    std::vector<Ref<GraphicRaycaster>> on;
    std::vector<Ref<GraphicRaycaster>> off;

protected:
    void Trigger(bool value) override;

    ENGINE_TYPE(ToggleSwapRaycaster, ToggleScript, (on, off))
};

class ToggleScriptRaycaster : public ToggleScript {
public:
    Ref<GraphicRaycaster> graphicRaycaster;

    void LoadComponent() override;

protected:
    void Trigger(bool value) override;

    ENGINE_TYPE(ToggleScriptRaycaster, ToggleScript, (graphicRaycaster))
};

struct ImageColorChange {
    std::vector<Ref<Image>> targets;
    std::vector<Ref<Label>> targets2;
    Color colorOn = Color::White;
    Color colorOff{0.7f, 0.7f, 0.7f, 1};

    void Toggle(bool value) const;

    ENGINE_RECORD(ImageColorChange, (targets, targets2, colorOn, colorOff))
};

/// Locks a button and makes it look so.
class ToggleScriptInteractable : public ToggleScript {
public:
    Ref<Button> button;
    /// They get the material, if it is set, and the sprites, if both are.
    std::vector<Ref<Image>> targets;
    std::shared_ptr<Material> grayMaterial;
    Sprite onSprite;
    Sprite offSprite;
    ImageColorChange colorChange;

    void LoadComponent() override;

protected:
    void Trigger(bool value) override;

    ENGINE_TYPE(ToggleScriptInteractable, ToggleScript,
                (button, targets, grayMaterial, onSprite, offSprite, colorChange))
};

}  // namespace Orvik
