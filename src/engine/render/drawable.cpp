#include "engine/render/drawable.h"

#include "engine/render/frame/draw_order.h"

namespace Engine {

ENGINE_REGISTER(Drawable);

SortingLayer SortingLayerNamed(std::string_view name) {
    return ParseEnum<SortingLayer>(name).value_or(SortingLayer::Default);
}

void Drawable::OnEnable() { PerRun<DrawOrder>().Add(*this); }

void Drawable::OnDisable() { PerRun<DrawOrder>().Remove(*this); }

}  // namespace Engine
