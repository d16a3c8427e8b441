#pragma once

#include "binding/core/index_binding_script.h"
#include "binding/toggles/sorting_toggles.h"

/// Integer bindings that choose where a sprite is in the drawing order. A row is an order and the name of a layer.

namespace Orvik {

class IndexBindingOrderChange : public IndexBindingScript {
public:
    Ref<SpriteRenderer> render;
    std::vector<IntString> orders{{0, "Default"}};
    SortingBinds binds;

    void OnValueChanged(int computedValue) override;
    void LoadComponent() override;
    bool IsNoComponent() const override { return !render; }

    ENGINE_TYPE(IndexBindingOrderChange, IndexBindingScript, (render, orders, binds))
};

/// Also tells others where it has put the sprite.
class IndexBindingSortingOrder : public IndexBindingScript {
public:
    Ref<SpriteRenderer> target;
    std::vector<IntString> orderInLayers;
    SortingBinds binds;

    int GetCurrentSortOrder() const { return orderInLayers.at(row_).value; }
    int GetCurrentSortLayerOrder() const;
    void ApplyToOther(BindSortingOrder& other) const;

    void OnValueChanged(int computedValue) override;
    void LoadComponent() override;
    bool IsNoComponent() const override { return !target; }

private:
    int row_ = 0;

    ENGINE_TYPE(IndexBindingSortingOrder, IndexBindingScript, (target, orderInLayers, binds))
};

}  // namespace Orvik
