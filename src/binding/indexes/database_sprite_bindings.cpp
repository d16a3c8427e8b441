/*
 * Looks up a sprite in a database and puts it on every target that is set. The base class decides
 * when a session slot drives the binding, and the two kinds decide which sprite to fetch. Both run
 * the base's value handling before the lookup, so that part happens even when no sprite is found.
 */
#include "binding/indexes/database_sprite_bindings.h"

#include "binding/core/targets.h"
#include "core/audio/short_hand.h"
#include "core/kernel/kernel.h"
#include "core/settings/graphic_asset_database.h"
#include "economy/products/product_sprite_database.h"
#include "engine/render/renderers/sprite_renderer.h"
#include "engine/ui/graphics/image.h"

namespace Orvik {

ENGINE_REGISTER(IndexBindingDatabaseSprite, IndexBindingSpriteChangeSpriteList, IndexBindingProductSpriteDatabase);

void IndexBindingDatabaseSprite::LoadComponent() {
    target = GetComponent<SpriteRenderer>();
    target2 = GetComponent<Image>();
}

void IndexBindingDatabaseSprite::OnKernelLoaded() {
    if (!HasFlag(bindTime, PropertyBindTime::AlwaysSubscribe)) return;
    Reactive<int>& slot = ShortHand::GetSessionDataCustomProperty(updateSessionKey);
    // The slot's value goes straight to `OnValueChanged`, so it is taken as already computed and
    // skips the arithmetic of `OnChanged`. The subscription is tied to this component.
    slot.Subscribe([this](int value) { OnValueChanged(value); }).AddTo(*this);
}

void IndexBindingDatabaseSprite::OnEnable() {
    IndexBindingScript::OnEnable();
    if (!HasFlag(bindTime, PropertyBindTime::OnEnable)) return;
    OnValueChanged(ShortHand::GetSessionDataCustomProperty(updateSessionKey).Value());
}

void IndexBindingDatabaseSprite::Show(const Sprite& sprite) {
    SetTargetsSprite(sprite, target, target2, otherTargets, otherTargets2);
    // An empty sprite is still assigned above, but has no size to adopt. Of the images, only
    // `target2` is resized.
    if (setNativeSize && sprite && target2) target2->SetNativeSize();
}

void IndexBindingSpriteChangeSpriteList::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    const auto database = Kernel::GetDatabase<GraphicAssetDatabase>();
    if (!database) return Log::Error("there is no graphic asset database");
    Show(database->GetSprite(key, computedValue));
}

void IndexBindingProductSpriteDatabase::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    const auto database = Kernel::GetDatabase<ProductSpriteDatabase>();
    if (!database) return Log::Error("there is no product sprite database");
    int position = 0;
    // The value plays no part in the lookup. When the product has no row, the targets keep their
    // previous picture.
    if (const ProductSprite* row = database->GetData(product, position, product.includeParameter)) Show(row->sprite);
}

}  // namespace Orvik
