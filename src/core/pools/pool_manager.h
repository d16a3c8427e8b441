#pragma once

#include "core/pools/effect_view.h"
#include "core/pools/pool_collection.h"
#include "core/pools/pool_items.h"
#include "ui/behaviours/misc_item_view.h"
#include "ui/placement/canvas_pool_items.h"

namespace Orvik {

/// A template and the key that it is rented by. `prePool` is not applied: nothing is made in advance.
template <class T>
struct PoolDescriptor {
    int key = 0;
    Ref<T> prefab;
    int prePool = 0;

    ENGINE_TEMPLATE_TYPE(PoolDescriptor, void, (key, prefab, prePool))
};

using From3DToCanvasPoolDescriptor = PoolDescriptor<From3DToCanvas>;
using MiscItemPoolDescriptor = PoolDescriptor<MiscItemView>;

struct EffectPoolDescriptor : PoolDescriptor<EffectView> {
    /// Not applied either.
    int maxSize = 0;

    ENGINE_TYPE(EffectPoolDescriptor, PoolDescriptor, (maxSize))
};

/// The application's keyed pools of effects. A key without a descriptor raises `std::out_of_range`.
class PoolManager : public BaseView {
public:
    int butReturnAll = 0;
    Ref<Node> uiFxParent;
    std::vector<From3DToCanvasPoolDescriptor> from3DToCanvasDescriptors;
    IndexPoolCollection<From3DToCanvas> fromCanvasTo3D;
    std::vector<MiscItemPoolDescriptor> miscDescriptors;
    IndexPoolCollection<MiscItemView> miscs;
    std::vector<EffectPoolDescriptor> effectDescriptors;
    IndexPoolCollection<EffectView> effects;
    PoolCollection<GenericPoolItem> genericPoolItem;
    int testRentFx = 0;
    int testRentMisc = 0;
    int testRentGeneric = 0;

    Ref<EffectView> RentFx(int i, const Ref<Node>& parent = nullptr, Vec3 pos = Vec3(0));
    Ref<EffectView> RentFxWorld(int i, const Ref<Node>& parent, Vec3 pos);
    /// Nothing for a negative key; at once for a negative delay.
    void RentFx(IntFloat keyAndDelay, Vec3 pos, const Ref<Node>& parent, bool isWorld);

    /// By the template's `Index`; null when none has it.
    Ref<GenericPoolItem> RentGeneric(int i);
    Ref<GenericPoolItem> RentGeneric(int i, const Ref<Node>& parent, Vec3 pos);
    Ref<GenericPoolItem> RentGenericWorld(int i, const Ref<Node>& parent, Vec3 pos);

    void RentMisc(int i);
    /// All but the generic items.
    void ReturnAll();

    /// True, and the slot fires, when it last fired more than `condition` seconds of game time ago.
    bool CoolDownValidAndFill(int coolDownKey, float condition);

protected:
    void Register() override;

private:
    static constexpr int kCoolDownSlots = 10;

    Pool<GenericPoolItem>* FindGenericPool(int index) const;

    std::array<float, kCoolDownSlots> coolDown_{};

    ENGINE_TYPE(PoolManager, BaseView,
                (butReturnAll, uiFxParent, from3DToCanvasDescriptors, miscDescriptors, effectDescriptors,
                 genericPoolItem, testRentFx, testRentMisc, testRentGeneric))
};

}  // namespace Orvik
