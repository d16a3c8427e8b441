/*
 * Writes one typed value into a named material property, on registration if so configured, or on
 * request. The type held by the condition picks both the setter and the field that is read.
 */
#include "ui/behaviours/material_setter.h"

#include "engine/render/renderers/renderer.h"
#include "foundation/collections/present_entries.h"

namespace Orvik {

ENGINE_REGISTER(MaterialSetter);
ENGINE_REGISTER_METHODS(MaterialSetter, Apply);

void MaterialSetter::Register() {
    if (setOnRegister) Apply();
}

void MaterialSetter::Apply() {
    if (!IsPresent(meshRenderer)) return;
    Renderer& renderer = *meshRenderer;
    switch (condition.dataType) {
        case DataType::Int: {
            // A write to the shared material shows on whatever else uses it. When the renderer has
            // none, the flag is passed over and its own copy is used.
            Material& material = sharedMaterial && renderer.material ? *renderer.material : renderer.OwnMaterial();
            return material.SetInt(propertyName, condition.valueInt);
        }
        case DataType::Float: return renderer.OwnMaterial().SetFloat(propertyName, condition.valueFloat);
        case DataType::Boolean: return renderer.OwnMaterial().SetInt(propertyName, condition.valueBool ? 1 : 0);
        // Components that the condition lacks are filled with zeros, so (3, 4) is written as (3,
        // 4, 0, 0).
        case DataType::Vector2: return renderer.OwnMaterial().SetVector(propertyName, {condition.Vector2(), 0, 0});
        case DataType::Vector3: return renderer.OwnMaterial().SetVector(propertyName, {condition.Vector3(), 0});
        // These kinds are accepted but write nothing; only a value outside the listed ones reaches
        // the throw below.
        case DataType::String:
        case DataType::Json:
        case DataType::Point:
        case DataType::Point3: return;
    }
    throw std::out_of_range("dataType");
}

void MaterialSetter::Reset() {
    // Fills only an empty reference, so a renderer that was already assigned is kept.
    if (!meshRenderer) meshRenderer = GetComponent<Renderer>();
}

}  // namespace Orvik
