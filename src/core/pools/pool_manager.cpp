/*
 * Builds keyed pools from the descriptors and rents from them. `Register` has to run before any
 * rent, since there are no pools to find until then. Effects, misc and canvas items are found by
 * their descriptor's key, and an unknown one raises, while generic items are searched by their
 * template's `Index` and a miss gives null.
 */
#include "core/pools/pool_manager.h"

namespace Orvik {

ENGINE_REGISTER(EffectPoolDescriptor, PoolManager);

namespace {

/// Lets what an item leaves behind, such as a trail, fade before it turns up elsewhere.
constexpr float kReuseDelay = 1;

// The number is the position in the list, not the key: `effect2 is null` means the third
// descriptor.
template <class Descriptor>
void LogMissingTemplates(const std::vector<Descriptor>& descriptors, std::string_view kind) {
    for (int i = 0; i < Count(descriptors); ++i) {
        if (!descriptors[i].prefab) Log::Info(fmt::format("{}{} is null", kind, i));
    }
}

template <class Descriptor>
auto MakePools(const std::vector<Descriptor>& descriptors, const Ref<Node>& parent) {
    std::vector<int> keys;
    std::vector<decltype(Descriptor::prefab)> prefabs;
    for (const Descriptor& descriptor : descriptors) {
        keys.push_back(descriptor.key);
        prefabs.push_back(descriptor.prefab);
    }
    // Raises when two descriptors of one list share a key.
    return IndexPoolCollection(keys, prefabs, parent, kReuseDelay);
}

}  // namespace

void PoolManager::Register() {
    genericPoolItem.Init();
    LogMissingTemplates(effectDescriptors, "effect");
    LogMissingTemplates(miscDescriptors, "misc");
    fromCanvasTo3D = MakePools(from3DToCanvasDescriptors, uiFxParent);
    miscs = MakePools(miscDescriptors, nullptr);
    effects = MakePools(effectDescriptors, nullptr);
}

Ref<EffectView> PoolManager::RentFx(int i, const Ref<Node>& parent, Vec3 pos) { return effects[i].Rent(parent, pos); }

Ref<EffectView> PoolManager::RentFxWorld(int i, const Ref<Node>& parent, Vec3 pos) {
    return effects[i].RentWorld(parent, pos);
}

void PoolManager::RentFx(IntFloat keyAndDelay, Vec3 pos, const Ref<Node>& parent, bool isWorld) {
    const auto [key, delay] = keyAndDelay;
    if (key < 0) return;

    // Holds copies, because a delayed rent runs after the arguments are gone. A delay of 0 still
    // goes through `After`.
    const auto rent = [=, this] { isWorld ? RentFxWorld(key, parent, pos) : RentFx(key, parent, pos); };
    if (delay < 0) return rent();
    After(delay, rent);
}

Ref<GenericPoolItem> PoolManager::RentGeneric(int i) {
    Pool<GenericPoolItem>* pool = FindGenericPool(i);
    return pool ? pool->Rent() : nullptr;
}

Ref<GenericPoolItem> PoolManager::RentGeneric(int i, const Ref<Node>& parent, Vec3 pos) {
    Pool<GenericPoolItem>* pool = FindGenericPool(i);
    return pool ? pool->Rent(parent, pos) : nullptr;
}

Ref<GenericPoolItem> PoolManager::RentGenericWorld(int i, const Ref<Node>& parent, Vec3 pos) {
    Pool<GenericPoolItem>* pool = FindGenericPool(i);
    return pool ? pool->RentWorld(parent, pos) : nullptr;
}

// The first match wins, so of two templates with the same `Index` only the earlier is rented.
Pool<GenericPoolItem>* PoolManager::FindGenericPool(int index) const {
    for (const auto& pool : genericPoolItem.pools()) {
        if (pool->Prefab() && pool->Prefab()->Index() == index) return pool.get();
    }
    return nullptr;
}

void PoolManager::RentMisc(int i) { Log::Info(miscs[i].Rent(nullptr, Vec3(0))->Describe()); }

void PoolManager::ReturnAll() {
    fromCanvasTo3D.ReturnAll();
    miscs.ReturnAll();
    effects.ReturnAll();
}

// A refused call leaves the slot as it was. With a `condition` of 2 and a last firing at 10, a
// call at 12 is refused, and one at 12.5 passes and is stored. Keys outside 0 to 9 raise
// `std::out_of_range`.
bool PoolManager::CoolDownValidAndFill(int coolDownKey, float condition) {
    float& lastFired = coolDown_.at(coolDownKey);
    if (Time::Now() - lastFired <= condition) return false;
    lastFired = Time::Now();
    return true;
}

}  // namespace Orvik
