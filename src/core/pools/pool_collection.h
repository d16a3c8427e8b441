#pragma once

#include "core/pools/pool.h"

namespace Orvik {

/// One pool for each template that the scene lists, or pools that are made one by one as they are needed.
/// A bad index or key raises `std::out_of_range`, and a key that is given twice `std::invalid_argument`.
template <class T>
class PoolCollection {
public:
    using Items = std::vector<Ref<T>>;
    using Pools = std::vector<std::unique_ptr<Pool<T>>>;

    Ref<Node> container;
    /// By pool, in place of `container`.
    std::vector<Ref<Node>> otherContainers;
    Items prefabs;

    /// With `createDict` the pools can also be reached by their template's `Index`.
    void Init(float minTime = 0, bool createDict = false) { DoInit(prefabs, minTime, createDict); }

    /// Also hides `viewFirst` and gives them to the first pool.
    void Init(const Items& viewFirst, float minTime = 0, bool createDict = false) {
        Init(minTime, createDict);
        for (const Ref<T>& item : viewFirst) item->GetNode().SetActive(false);
        At(0).Add(viewFirst);
    }

    void DoInit(Items init, float minTime, bool createDict) {
        collections_ = std::move(init);
        Reset(Engine::Count(collections_));
        for (int i = 0; i < Engine::Count(collections_); ++i) {
            pools_[i] = std::make_unique<Pool<T>>(collections_[i], GetContainer(i), minTime);
            if (createDict) AddKey(collections_[i]->Index(), i);
        }
    }

    /// Makes room for `length` pools.
    void LazyInit(int length, float minTime) {
        minTime_ = minTime;
        Reset(length);
    }

    void LazyInit(int dictKey, int index, const Ref<T>& prefab) {
        std::unique_ptr<Pool<T>>& slot = pools_.at(index);
        AddKey(dictKey, index);
        slot = std::make_unique<Pool<T>>(prefab, nullptr, minTime_);
    }

    bool IsLazyInitializedByIndex(int index) const { return pools_.at(index) != nullptr; }
    bool IsLazyInitializedByDictKey(int dictKey) const { return dictionary_.contains(dictKey); }

    /// Those that have not been made are null.
    const Pools& pools() const {
        if (!initialized_) Log::Error("not initialized");
        return pools_;
    }
    const Ref<Node>& Container() const { return container; }
    const std::vector<Ref<Node>>& OtherContainers() const { return otherContainers; }
    const Items& Collections() const { return collections_; }
    const Ref<Node>& GetContainer(int i) const { return HasIndex(otherContainers, i) ? otherContainers[i] : container; }

    void OverrideContainer(const Ref<Node>& overrideContainer) {
        ForEachPool([&](Pool<T>& pool) { pool.SetParent(overrideContainer); });
    }

    int Count(int index) const { return At(index).Count(); }
    int CountAll() const {
        int count = 0;
        ForEachPool([&](Pool<T>& pool) { count += pool.Count(); });
        return count;
    }

    Ref<T> Get(int poolIndex, int itemIndex) const { return At(poolIndex)[itemIndex]; }
    Pool<T>& GetPool(int key) const { return At(dictionary_.at(key)); }
    Ref<T> RentDict(int key) { return GetPool(key).Rent(); }
    Ref<T> Rent(int index) { return At(index).Rent(); }
    /// That pool adopts the items that are in its container.
    void ViewFirst(int index) { At(index).ViewFirst(GetContainer(index)); }

    void ReturnAll() {
        ForEachPool([](Pool<T>& pool) { pool.ReturnAll(); });
    }
    void DestroyAll() {
        ForEachPool([](Pool<T>& pool) { pool.DestroyAll(); });
    }

    /// The rented items, pool by pool. It is a copy, so they may be returned along the way.
    Items GetActives() const {
        Items actives;
        for (const auto& pool : pools()) {
            if (pool) actives.insert(actives.end(), pool->ActiveItems.begin(), pool->ActiveItems.end());
        }
        return actives;
    }

    ENGINE_TEMPLATE_TYPE(PoolCollection, void, (container, otherContainers, prefabs))

private:
    Pool<T>& At(int index) const { return Require(pools_.at(index), "that pool has not been made"); }

    void Reset(int length) {
        pools_ = Pools(std::max(length, 0));
        dictionary_.clear();
        initialized_ = true;
    }

    void AddKey(int key, int index) {
        if (!dictionary_.emplace(key, index).second)
            throw std::invalid_argument(fmt::format("duplicate pool key {}", key));
    }

    template <class Visit>
    void ForEachPool(Visit visit) const {
        for (const auto& pool : pools_) {
            if (pool) visit(*pool);
        }
    }

    Items collections_;
    Pools pools_;
    std::map<int, int> dictionary_;
    float minTime_ = 0;
    bool initialized_ = false;
};

/// Pools under keys of the caller's choosing. It raises as `PoolCollection` does.
template <class T>
class IndexPoolCollection {
public:
    IndexPoolCollection() = default;
    IndexPoolCollection(const std::vector<int>& keys, const std::vector<Ref<T>>& prefabs, const Ref<Node>& parent,
                        float minTime) {
        pools_.LazyInit(Engine::Count(keys), minTime);
        for (int i = 0; i < Engine::Count(keys); ++i) pools_.LazyInit(keys[i], i, prefabs.at(i));
        pools_.OverrideContainer(parent);
    }

    Pool<T>& operator[](int index) const { return pools_.GetPool(index); }
    int Count(int index) const { return (*this)[index].Count(); }
    Ref<T> Get(int poolIndex, int itemIndex) const { return (*this)[poolIndex][itemIndex]; }
    void ViewFirst(int index, const Ref<Node>& parent) { (*this)[index].ViewFirst(parent); }
    Ref<T> Rent(int index) { return pools_.RentDict(index); }
    void ReturnAll() { pools_.ReturnAll(); }
    void DestroyAll() { pools_.DestroyAll(); }

private:
    PoolCollection<T> pools_;
};

template <class T>
struct ListPrefab {
    std::vector<Ref<T>> prefabs;

    ENGINE_TEMPLATE_TYPE(ListPrefab, void, (prefabs))
};

template <class T>
struct CollectionPrefab {
    std::vector<ListPrefab<T>> collections;

    ENGINE_TEMPLATE_TYPE(CollectionPrefab, void, (collections))
};

}  // namespace Orvik
