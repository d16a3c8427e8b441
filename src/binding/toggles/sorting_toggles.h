#pragma once

#include "binding/core/toggle_script.h"
#include "core/views/load_mono.h"

namespace Engine {
class MeshRenderer;
class SpriteRenderer;
}  // namespace Engine

namespace Orvik {

/// Keeps renderers a fixed number of places in front of whatever tells it its order.
class BindSortingOrder : public LoadMono {
public:
    Ref<SpriteRenderer> target;
    Ref<MeshRenderer> target2;
    int add = 1;

    /// `layerId` is the number of a `SortingLayer`.
    void Change(int order, int layerId);
    void Change(Vec2Int orderAndLayer) { Change(orderAndLayer.x, orderAndLayer.y); }
    void Load() override;

    ENGINE_TYPE(BindSortingOrder, LoadMono, (target, target2, add))
};

using SortingBinds = std::vector<Ref<BindSortingOrder>>;

/// Gives a sprite an order and the sorting layer of that name, and has `binds` follow it.
void SortWithBinds(const Ref<SpriteRenderer>& renderer, int order, std::string_view layer, const SortingBinds& binds);

struct SortOrderItem {
    SortingBinds targets;

    /// Sorts the targets by a row of the game setting.
    void SetOrder(int sortingKey) const;

    ENGINE_RECORD(SortOrderItem, (targets))
};

class ToggleScriptOrderChange : public ToggleScript {
public:
    Ref<SpriteRenderer> render;
    IntOnOff sortOrderOnOff;
    StringOnOff layerOrderOn{"Default", "Default"};
    SortingBinds binds;

    void LoadComponent() override;

protected:
    void Trigger(bool value) override;

    ENGINE_TYPE(ToggleScriptOrderChange, ToggleScript, (render, sortOrderOnOff, layerOrderOn, binds))
};

class ToggleScriptSortOrder : public ToggleScript {
public:
    Ref<SpriteRenderer> target;
    /// An order and the name of a layer.
    IntString orderInLayersOn;
    IntString orderInLayersOff;
    SortingBinds binds;

    void LoadComponent() override;

protected:
    void Trigger(bool value) override;

    ENGINE_TYPE(ToggleScriptSortOrder, ToggleScript, (target, orderInLayersOn, orderInLayersOff, binds))
};

}  // namespace Orvik
