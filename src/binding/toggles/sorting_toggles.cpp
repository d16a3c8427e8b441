/*
 * Sets the sorting order and layer of renderers. Both toggles go through SortWithBinds, which
 * sorts the main sprite and then passes its order and layer number to the binds. Each bind adds
 * its own offset before it writes to its targets. SortOrderItem drives the binds directly from a
 * row of the game setting.
 */
#include "binding/toggles/sorting_toggles.h"

#include "binding/core/targets.h"
#include "core/settings/game_setting.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/render/renderers/sprite_renderer.h"

namespace Orvik {

ENGINE_REGISTER(BindSortingOrder, SortOrderItem, ToggleScriptOrderChange, ToggleScriptSortOrder);

void BindSortingOrder::Change(int order, int layerId) {
    const auto sort = [&](Renderer& renderer) {
        // Counted from the given order each time, so repeated calls do not add up: order 10 with
        // `add` 1 gives 11.
        renderer.sortingOrder = order + add;
        renderer.sortingLayer = static_cast<SortingLayer>(layerId);
    };
    ForEachTarget(sort, target, target2);
}

void BindSortingOrder::Load() {
    target = GetComponent<SpriteRenderer>();
    target2 = GetComponent<MeshRenderer>();
}

void SortWithBinds(const Ref<SpriteRenderer>& renderer, int order, std::string_view layer, const SortingBinds& binds) {
    // Without the main sprite the binds keep their sorting too.
    if (!IsPresent(renderer)) return;
    renderer->sortingOrder = order;
    renderer->sortingLayer = SortingLayerNamed(layer);
    // Change takes a number and not a name, so the layer is read back from the sprite.
    const int layerId = static_cast<int>(renderer->sortingLayer);
    ForEachPresent(binds, [&](BindSortingOrder& bind) { bind.Change(order, layerId); });
}

void SortOrderItem::SetOrder(int sortingKey) const {
    const Vec2Int row = BaseFrameworkView::GameSetting().GetSortingOrderData(sortingKey);
    // In the row, `x` is the order and `y` the layer number.
    ForEachPresent(targets, [row](BindSortingOrder& bind) { bind.Change(row); });
}

void ToggleScriptOrderChange::LoadComponent() { render = GetComponent<SpriteRenderer>(); }

void ToggleScriptOrderChange::Trigger(bool value) {
    SortWithBinds(render, value ? sortOrderOnOff.on : sortOrderOnOff.off, value ? layerOrderOn.on : layerOrderOn.off,
                  binds);
}

void ToggleScriptSortOrder::LoadComponent() { target = GetComponent<SpriteRenderer>(); }

void ToggleScriptSortOrder::Trigger(bool value) {
    const auto& [order, layer] = value ? orderInLayersOn : orderInLayersOff;
    SortWithBinds(target, order, layer, binds);
}

}  // namespace Orvik
