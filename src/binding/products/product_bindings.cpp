/*
 * Takes a product and forwards parts of it, or facts about it, to toggles, index bindings, labels
 * and sprites. Each StartAction here first runs the base version, except the legacy one declared
 * in the header, and then does its own matching, lookup or splitting. Nothing is remembered about
 * earlier products, so each call works from its argument and the configured lists.
 */
#include "binding/products/product_bindings.h"

#include "binding/core/targets.h"
#include "binding/kinds/string_text_binding.h"
#include "core/kernel/kernel.h"
#include "economy/products/product_sprite_database.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"

namespace Orvik {

ENGINE_REGISTER(BaseProductBindingToggle, ProductBindingQuantity, ProductBindingIndexList, ProductBindingToIndex,
                ProductBindingToIndex_Legacy, ProductBindingView, ActionScriptProductSplitter);

void BaseProductBindingToggle::StartAction(const Orvik::Product& product) {
    BaseActionScriptProduct::StartAction(product);
    // The inequality acts as an exclusive or: with `reverse` set, a match switches off and a
    // mismatch switches on.
    DoToggle(Matches(product) != reverse);
}

void BaseProductBindingToggle::DoToggle(bool finalToggle) {
    if (setActiveThis) GetNode().SetActive(finalToggle);
    OrvikExtensions::OnChanged(toggles, finalToggle);
}

bool ProductBindingQuantity::Matches(const Orvik::Product& product) const {
    return std::ranges::count(quantities, product.quantity) > 0;
}

// Both parts must agree, since the same index under another quantity is a different product. An
// empty list matches nothing.
bool ProductBindingIndexList::Matches(const Orvik::Product& product) const {
    return product.quantity == quantity && std::ranges::count(indexes, product.index) > 0;
}

// Resolves each node to its first component that implements ISetIndex. Nodes without one are
// dropped silently.
void ProductBindingToIndex::Register() {
    BaseActionScriptProduct::Register();
    ForEachPresent(setIndexScripts, [this](Node& node) {
        const auto components = node.GetComponents<Component>();
        const auto found = std::ranges::find_if(
            components, [](const Ref<Component>& it) { return dynamic_cast<ISetIndex*>(it.Get()) != nullptr; });
        if (found != components.end()) setIndexScripts_.push_back(*found);
    });
}

void ProductBindingToIndex::StartAction(const Orvik::Product& product) {
    // The target list is filled by Register, so this must come before the push or a call that
    // arrives early would reach no targets.
    CheckRegister();
    BaseActionScriptProduct::StartAction(product);
    PushPosition(product, -1);
}

void ProductBindingToIndex::PushPosition(const Orvik::Product& product, int whenMissing) {
    CheckRegister();
    // Amount and parameters are ignored. With duplicates the first entry wins: if entries 1 and 3
    // both match, 1 is pushed.
    const auto found = std::ranges::find_if(correspond, [&](const Orvik::Product& entry) {
        return entry.quantity == product.quantity && entry.index == product.index;
    });
    const int position = found != correspond.end() ? static_cast<int>(found - correspond.begin()) : whenMissing;
    // The reference cast relies on Register having kept only components that passed the same cast.
    ForEachPresent(setIndexScripts_, [&](Component& it) { dynamic_cast<ISetIndex&>(it).SetIndex(position); });
    OrvikExtensions::OnChanged(indexBindingScripts, position);
}

// The parameters are pushed even when ShowEntry finds no entry and leaves the picture and text
// alone.
void ProductBindingView::StartAction(const Orvik::Product& product) {
    BaseActionScriptProduct::StartAction(product);
    ShowEntry(product);
    OrvikExtensions::OnChanged(parameterBinds, product.parameter);
    OrvikExtensions::OnChanged(parameter2Binds, product.parameter2);
}

void ProductBindingView::ShowEntry(const Orvik::Product& product) {
    // The choice is kept once made, so changing `database` later has no effect. While none is
    // found, each call tries again.
    if (!spriteDatabase_) spriteDatabase_ = database ? database : Kernel::GetDatabase<ProductSpriteDatabase>();
    if (!spriteDatabase_) return Log::Error("there is no product sprite database");

    int index = 0;
    const ProductSprite* entry = spriteDatabase_->GetData(product, index, includeParameter);
    // Leaving before the first push keeps index, picture and text consistent with each other.
    if (!entry) return;
    OrvikExtensions::OnChanged(indexBinds, index);
    SetTargetsSprite(entry->sprite, target, target2, imgTargets, srTargets);
    if (text) text->text = entry->text;
    ForEachPresent(textBinds, [&](BindingToStringTextChange& binding) { binding.OnChanged(entry->text); });
}

void ActionScriptProductSplitter::StartAction(const Orvik::Product& product) {
    BaseActionScriptProduct::StartAction(product);
    const int kind = static_cast<int>(product.quantity);
    // A product of another kind has already been passed to the base action by now. Only the
    // splitting is skipped.
    if (quantityCondition.value2 && kind != quantityCondition.value) return;

    // The three lists are paired by position, so a reordering must be made in all of them: slot 2
    // is the amount, sent to updateAmount and bindAmount. This order is also what updateArray
    // receives.
    const std::vector values{kind, product.index, product.amount, product.parameter, product.parameter2};
    const std::array updates{&updateQuantity, &updateIndex, &updateAmount, &updateParam1, &updateParam2};
    const std::array binds{&bindQuantity, &bindIndex, &bindAmount, &bindParam1, &bindParam2};
    for (int i = 0; i < Count(values); ++i) BaseActionScriptListExtensions::StartAction(*updates[i], values[i]);
    for (int i = 0; i < Count(values); ++i) OrvikExtensions::OnChanged(*binds[i], values[i]);
    BaseActionScriptListExtensions::StartAction(updateArray, values);
}

}  // namespace Orvik
