/*
 * Turns a pushed integer into a table row and hands that row's order and layer name to
 * SortWithBinds, along with the sprite renderer and the extra binds. A value without a row leaves
 * the sorting as it was. One of the bindings also remembers its last good row for later queries.
 */
#include "binding/indexes/sorting_bindings.h"

#include "binding/core/table_entries.h"
#include "engine/render/renderers/sprite_renderer.h"

namespace Orvik {

ENGINE_REGISTER(IndexBindingOrderChange, IndexBindingSortingOrder);

void IndexBindingOrderChange::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    if (const IntString* row = TableEntry(*this, orders, computedValue))
        SortWithBinds(render, row->value, row->value2, binds);
}

void IndexBindingOrderChange::LoadComponent() { render = GetComponent<SpriteRenderer>(); }

void IndexBindingSortingOrder::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    const IntString* row = TableEntry(*this, orderInLayers, computedValue);
    if (!row) return;
    // Set only after the lookup succeeded, so the getters, which read the table with at(), keep
    // answering for the last row that existed. It starts at 0, so with an empty table they throw.
    row_ = computedValue;
    SortWithBinds(target, row->value, row->value2, binds);
}

int IndexBindingSortingOrder::GetCurrentSortLayerOrder() const {
    return static_cast<int>(SortingLayerNamed(orderInLayers.at(row_).value2));
}

// Passes on what the renderer holds at this moment, not the remembered row.
void IndexBindingSortingOrder::ApplyToOther(BindSortingOrder& other) const {
    if (IsPresent(target)) other.Change(target->sortingOrder, static_cast<int>(target->sortingLayer));
}

void IndexBindingSortingOrder::LoadComponent() { target = GetComponent<SpriteRenderer>(); }

}  // namespace Orvik
