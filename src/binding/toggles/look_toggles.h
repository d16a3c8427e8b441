/*
 * Declares toggle scripts that change how something looks. Each holds its targets beside one
 * setting for true and one for false, and its Trigger applies the matching one. LoadComponent
 * fills single targets, while the lists have to be assigned.
 */
#pragma once

#include "binding/core/toggle_script.h"
#include "engine/render/sprite.h"

namespace Engine {
class Image;
class Label;
class Material;
class MeshRenderer;
class SpriteRenderer;
}  // namespace Engine

namespace Orvik {

class ToggleScriptColorChange : public ToggleScript {
public:
    Ref<Image> target;
    Ref<Label> target2;
    // LoadComponent does not fill this list, nor the two further down.
    std::vector<Ref<SpriteRenderer>> target3;
    Color whenOn = Color::White;
    Color whenOff = Color::Grey;
    std::vector<Ref<Image>> othersImages;
    std::vector<Ref<Label>> otherTexts;
    /// `target` catches taps only while on.
    bool turnRaycast = false;

    void LoadComponent() override;

protected:
    void Trigger(bool value) override;

    ENGINE_TYPE(ToggleScriptColorChange, ToggleScript,
                (target, target2, target3, whenOn, whenOff, othersImages, otherTexts, turnRaycast))
};

class ToggleScriptSpriteChange : public ToggleScript {
public:
    // The renderer and the image both get the chosen sprite, but LoadOn and LoadOff capture from
    // `img` alone.
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Image> img;
    Sprite on;
    Sprite off;

    void LoadComponent() override;
    void LoadOn() override;
    void LoadOff() override;

protected:
    void Trigger(bool value) override;

    ENGINE_TYPE(ToggleScriptSpriteChange, ToggleScript, (spriteRenderer, img, on, off))
};

// Gives one mesh renderer either of two materials. Without a renderer a trigger does nothing.
class ToggleScriptChangeMaterial : public ToggleScript {
public:
    Ref<MeshRenderer> meshRenderer;
    std::shared_ptr<Material> onMaterial;
    std::shared_ptr<Material> offMaterial;

    void LoadComponent() override;

protected:
    void Trigger(bool value) override;

    ENGINE_TYPE(ToggleScriptChangeMaterial, ToggleScript, (meshRenderer, onMaterial, offMaterial))
};

/// Swaps the material of some sprites, and sets one number on the main sprite's own copy of it.
class MaterialPropertySetterToggleScript : public ToggleScript {
public:
    // The material property that SetMaterial100 writes as a float.
    std::string nameOfP;
    /// In hundredths.
    int onValue = 100;
    // Used for false. While both values stay at 100, either trigger writes 1.0.
    int offValue = 100;
    Ref<SpriteRenderer> spriteRenderer;
    // They take part in the material swap only; the number goes to `spriteRenderer` alone.
    std::vector<Ref<SpriteRenderer>> otherRenderers;
    std::shared_ptr<Material> grayMaterial;
    std::shared_ptr<Material> defaultMaterial;

    void SetMaterial100(int hundredths);
    void LoadComponent() override;

protected:
    void Trigger(bool value) override;

    ENGINE_TYPE(MaterialPropertySetterToggleScript, ToggleScript,
                (nameOfP, onValue, offValue, spriteRenderer, otherRenderers, grayMaterial, defaultMaterial))
};

}  // namespace Orvik
