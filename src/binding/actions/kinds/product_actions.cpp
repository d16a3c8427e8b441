/*
 * Both actions work on one product: the first starts action lists picked by the product's quantity
 * kind, the second shows its sprite and text. In each, the base class's own step runs before
 * anything is looked up.
 */
#include "binding/actions/kinds/product_actions.h"

#include "binding/core/targets.h"
#include "binding/kinds/string_text_binding.h"
#include "core/kernel/kernel.h"
#include "economy/products/product_sprite_database.h"
#include "engine/ui/graphics/image.h"
#include "foundation/scene/cycle_guard.h"

namespace Orvik {

ENGINE_REGISTER(QuantityAction, ActionHandlerProductQuantity, ActionScriptUpdateProductSprite);

void ActionHandlerProductQuantity::DoAction() {
    const CycleGuard guard(depth_);
    BaseActionScriptProduct::DoAction();
    const std::optional<Orvik::Product> product = Product();
    // With no product, neither the matching lists nor the defaults start.
    if (!product) return;

    // The first entry with the kind wins, so a later duplicate is never used. A match with empty
    // lists starts nothing, as the defaults apply only when no entry matches.
    const auto handler = std::ranges::find(quantityHandler, product->quantity, &QuantityAction::quantity);
    const bool found = handler != quantityHandler.end();
    BaseActionScriptListExtensions::StartAction(found ? handler->actions : defaultActions);
    BaseActionScriptListExtensions::StartAction(found ? handler->productActions : defaultProductActions, *product);
}

void ActionScriptUpdateProductSprite::StartAction(const Orvik::Product& product) {
    BaseActionScriptProduct::StartAction(product);
    const auto sprites = database ? database : Kernel::GetDatabase<ProductSpriteDatabase>();
    int index = 0;
    const ProductSprite* entry = sprites ? sprites->GetData(product, index, includeParameter) : nullptr;
    // A missing database and a product without an entry end alike, with the fallback sprite and
    // text.
    SetTargetsSprite(entry ? entry->sprite : spriteWhenOutRange, images);
    ForEachPresent(texts,
                   [&](BindingToStringTextChange& text) { text.OnChanged(entry ? entry->text : textWhenOutRange); });
}

}  // namespace Orvik
