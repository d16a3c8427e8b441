/*
 * Sets the transform and material around a renderer's own painting, and gives it a private
 * material on request.
 */
#include "engine/render/renderers/renderer.h"

#include "engine/render/painter.h"

namespace Engine {

ENGINE_REGISTER(Renderer);

Material& Renderer::OwnMaterial() {
    // A material assigned since the last copy no longer matches the weak reference, so it is
    // copied anew. Null needs its own test, as an expired reference also yields null.
    if (!material || material != ownMaterial_.lock()) {
        material = material ? DeepCopy(*material) : std::make_shared<Material>();
        ownMaterial_ = material;
    }
    return *material;
}

void Renderer::SetMaterialSlot(int slot, std::shared_ptr<Material> value) {
    if (slot != 0) throw std::out_of_range(fmt::format("{} has no material slot {}", Describe(), slot));
    material = std::move(value);
}

void Renderer::Draw(Painter& painter) {
    const Material* outer = std::exchange(painter.material, material.get());
    painter.SetTransform(GetNode().LocalToWorld());
    Paint(painter);
    painter.material = outer;
}

}  // namespace Engine
