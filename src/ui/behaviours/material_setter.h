#pragma once

#include "core/views/base_framework_view.h"
#include "foundation/records/flexible_condition.h"

namespace Engine {
class Renderer;
}

namespace Orvik {

/// Writes a number, a switch or a vector into a property of a renderer's material.
class MaterialSetter : public BaseFrameworkView {
public:
    bool setOnRegister = true;
    /// For integers only: the other kinds always go to the renderer's own copy.
    bool sharedMaterial = false;
    std::string propertyName = "shader_property_name_here";
    Ref<Renderer> meshRenderer;
    FlexibleCondition condition;

    void Apply();
    void LogCustom() override { Apply(); }
    void Reset();

protected:
    void Register() override;

    ENGINE_TYPE(MaterialSetter, BaseFrameworkView,
                (setOnRegister, sharedMaterial, propertyName, meshRenderer, condition))
};

}  // namespace Orvik
