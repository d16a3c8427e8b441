#pragma once

#include "binding/core/index_binding_script.h"

namespace Engine {
class Image;
class Label;
class Material;
class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;
}  // namespace Engine

namespace Orvik {

/// A value beyond the table takes the nearest colour. It feeds no computed links.
class IndexBindingColorChange : public IndexBindingScript {
public:
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Image> target2;
    Ref<Label> tmpText;
    std::vector<Ref<ParticleSystem>> targetParticles;
    std::vector<Color> colors;

    void OnValueChanged(int computedValue) override;
    void LoadComponent() override;
    bool IsNoComponent() const override { return !spriteRenderer && !target2 && !tmpText && targetParticles.empty(); }

    ENGINE_TYPE(IndexBindingColorChange, IndexBindingScript,
                (spriteRenderer, target2, tmpText, targetParticles, colors))
};

/// Gives a particle system an entry of a table. It feeds no computed links.
class IndexBindingParticleChange : public IndexBindingScript {
public:
    Ref<ParticleSystem> particleSystem;
    /// Otherwise the value wraps round the table.
    bool clampMode = false;

    void LoadComponent() override;
    bool IsNoComponent() const override { return !particleSystem; }

protected:
    /// Null when there is no such entry, or nothing to give it to.
    template <class T>
    const T* EntryOf(const std::vector<T>& table, int value) const {
        const int index = clampMode ? value : SafeModulo(value, Count(table));
        return particleSystem && HasIndex(table, index) ? &table[index] : nullptr;
    }

    ENGINE_TYPE(IndexBindingParticleChange, IndexBindingScript, (particleSystem, clampMode))
};

class IndexBindingParticleColorChange : public IndexBindingParticleChange {
public:
    std::vector<Color> colors;

    void OnValueChanged(int computedValue) override;

    ENGINE_TYPE(IndexBindingParticleColorChange, IndexBindingParticleChange, (colors))
};

class IndexBindingParticleMaterialChange : public IndexBindingParticleChange {
public:
    std::vector<std::shared_ptr<Material>> materials;

    void OnValueChanged(int computedValue) override;

    ENGINE_TYPE(IndexBindingParticleMaterialChange, IndexBindingParticleChange, (materials))
};

class IndexBindingMaterialChange : public IndexBindingScript {
public:
    Ref<MeshRenderer> meshRenderer;
    Ref<MeshRenderer> skinnedMeshRenderer;
    Ref<ParticleSystem> ps;
    std::vector<std::shared_ptr<Material>> materials;
    /// Further material slots that get the same one.
    std::vector<int> otherIndex;

    void OnValueChanged(int computedValue) override;
    void LoadComponent() override;
    bool IsNoComponent() const override { return !meshRenderer && !skinnedMeshRenderer && !ps; }
    /// Unlike `LoadOther` and `LoadOtherCompute`, these leave the siblings' own links alone, and so are named apart.
    void LoadOthers() { sharedSetting.others = Siblings(); }  // NOLINT(bugprone-virtual-near-miss)
    void LoadOthersComputed() { sharedSetting.othersComputed = Siblings(); }

private:
    IndexBindings Siblings();

    ENGINE_TYPE(IndexBindingMaterialChange, IndexBindingScript,
                (meshRenderer, skinnedMeshRenderer, ps, materials, otherIndex))
};

class IndexBindingMeshMaterialChange : public IndexBindingScript {
public:
    Ref<MeshRenderer> meshRenderer;
    Ref<MeshRenderer> meshRenderer2;
    std::vector<std::shared_ptr<Material>> materials;

    void OnValueChanged(int computedValue) override;
    void LoadComponent() override;
    bool IsNoComponent() const override { return !meshRenderer && !meshRenderer2; }

    ENGINE_TYPE(IndexBindingMeshMaterialChange, IndexBindingScript, (meshRenderer, meshRenderer2, materials))
};

}  // namespace Orvik
