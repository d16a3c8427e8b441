/*
 * Connects toggle values to the pool manager: items are rented and returned, and effects are
 * spawned. Only the misc script keeps hold of what it rented, since it has to give it back on
 * false.
 */
#include "binding/toggles/pool_toggles.h"

#include "core/pools/pool_manager.h"

namespace Orvik {

ENGINE_REGISTER(ToggleScriptMiscRent, ToggleScriptRentEffect, ToggleScriptTriggerSpawnEffect, ToggleScriptReturnItem);

void ToggleScriptMiscRent::Trigger(bool value) {
    // A repeated true would otherwise rent a second item and lose the first. A first false does
    // nothing, as `last_` starts false.
    if (std::exchange(last_, value) == value) return;
    if (value) return Rent();
    if (const Ref<PoolItem> item = std::exchange(item_, nullptr)) item->Return();
}

void ToggleScriptMiscRent::Rent() {
    item_ = PoolManager().miscs[key].Rent(GetNode(), Vec3(0));
    // Forgets the item when something else returns it, so that a later false does not return it a
    // second time.
    Subscription::OnDispose(WhileAlive([this] { item_ = nullptr; })).AddTo(item_->UntilReturned());
}

void ToggleScriptRentEffect::Trigger(bool value) {
    if (!value) return;
    const Ref<EffectView> rented = parentRent ? PoolManager().RentFx(effect, parentRent)
                                              : PoolManager().RentFxWorld(effect, nullptr, GetNode().Position());
    if (setIndex >= 0) rented->SetIndex(setIndex);
}

void ToggleScriptTriggerSpawnEffect::Trigger(bool /*value*/) {
    PoolManager().RentFxWorld(effectIndex, nullptr, GetNode().Position());
}

void ToggleScriptReturnItem::LoadComponent() { poolItem = GetComponent<PoolItem>(); }

void ToggleScriptReturnItem::Trigger(bool value) {
    if (IsPresent(poolItem)) value ? poolItem->Destroy() : poolItem->Return();
}

}  // namespace Orvik
