#pragma once

#include "binding/core/toggle_script.h"

namespace Engine {
class Collider;
class Image;
class Label;
class MeshRenderer;
class SpriteRenderer;
}  // namespace Engine

namespace Orvik {

/// Shows and hides its node.
class ToggleScriptSetActive : public ToggleScript {
public:
    /// They get the opposite, without delay.
    std::vector<Ref<Node>> otherReverses;
    /// Seconds of game time until false takes effect.
    float delayDeactive = 0;
    /// When above 0, true shows the node only for so long.
    float delayDeactiveOnActive = 0;

    void ToggleLast() { Trigger(!lastValue_); }

protected:
    void Trigger(bool value) override;

private:
    void RestartTimer(float seconds, Action action);

    Subscription timer_;
    bool lastValue_ = false;

    ENGINE_TYPE(ToggleScriptSetActive, ToggleScript, (otherReverses, delayDeactive, delayDeactiveOnActive))
};

class ToggleEnableScript : public ToggleScript {
public:
    std::vector<Ref<Component>> behaviours;
    std::vector<Ref<Collider>> colliders;

    void LoadComponent() override { LoadAt(1); }
    /// Takes the component at that position on its node.
    void LoadAt(int index);

protected:
    void Trigger(bool value) override;

    ENGINE_TYPE(ToggleEnableScript, ToggleScript, (behaviours, colliders))
};

class ToggleScriptEnableComponent : public ToggleScript {
public:
    Ref<Image> img;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Label> text;

protected:
    void Trigger(bool value) override;

    ENGINE_TYPE(ToggleScriptEnableComponent, ToggleScript, (img, spriteRenderer, text))
};

class ToggleScriptEnableMesh : public ToggleScript {
public:
    Ref<MeshRenderer> meshRenderer;

    void LoadComponent() override;

protected:
    void Trigger(bool value) override;

    ENGINE_TYPE(ToggleScriptEnableMesh, ToggleScript, (meshRenderer))
};

/// Moves its node between two layers. Their names, see `NodeLayerNamed`, are read at the first trigger only.
class ToggleLayerChange : public ToggleScript {
public:
    std::string layerOn;
    std::string layerOff;

protected:
    void Trigger(bool value) override;

private:
    std::optional<IntOnOff> layers_;

    ENGINE_TYPE(ToggleLayerChange, ToggleScript, (layerOn, layerOff))
};

}  // namespace Orvik
