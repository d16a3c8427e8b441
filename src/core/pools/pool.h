#pragma once

#include "core/pools/pool_item.h"

namespace Orvik {

/// Hands out copies of one template, and makes another whenever none is free. An item is free while its node is
/// inactive. A pool cannot be moved: hold it in a `std::optional` and `emplace` it.
template <class T>
class Pool final : public IPool {
public:
    using Items = std::vector<Ref<T>>;
    /// Sees a reused item while that is still inactive.
    using BeforeRent = std::function<void(T&)>;

    /// In the order of their renting.
    Items ActiveItems;

    /// An item is not rented again until more than `checkTime` seconds after its return.
    Pool(Ref<T> prefab, Ref<Node> parent, float checkTime = 0)
        : prefab_(std::move(prefab)), parent_(std::move(parent)), checkTime_(checkTime) {
        if (!prefab_) Log::Error("prefab cannot be null");
    }

    const Ref<T>& Prefab() const { return prefab_; }
    int Count() const { return Engine::Count(ActiveItems); }
    Ref<T> operator[](int index) const { return ActiveItems.at(index); }
    /// For later rents.
    void SetParent(Ref<Node> parent) { parent_ = std::move(parent); }

    Ref<T> Rent(const BeforeRent& beforeRent = {}) {
        return RentPlaced(parent_, beforeRent, [](T&) {});
    }
    Ref<T> RentLocalZero(const BeforeRent& beforeRent = {}) {
        return RentPlaced(parent_, beforeRent, [](T& item) { item.GetNode().SetLocalPosition(Vec3(0)); });
    }
    /// Also turns the item upright.
    Ref<T> Rent(const Ref<Node>& parent, Vec3 localPosition, const BeforeRent& beforeRent = {}) {
        return RentPlaced(parent, beforeRent, [&](T& item) { PlaceUpright(item, localPosition); });
    }
    /// The same, but the item is activated only once it is in place.
    Ref<T> Rent2(const Ref<Node>& parent, Vec3 localPosition, const BeforeRent& beforeRent = {}) {
        return RentPlaced(parent, beforeRent, [&](T& item) { PlaceUpright(item, localPosition); }, Activation::Last);
    }
    Ref<T> RentWorld(const Ref<Node>& parent, Vec3 position, const BeforeRent& beforeRent = {}) {
        return RentPlaced(parent, beforeRent,
                          [&](T& item) { item.GetNode().SetPosition(PositionFor(item, position)); });
    }

    /// The oldest free item, or a new one.
    Ref<T> FindOne() {
        std::erase(list_, nullptr);
        for (const Ref<T>& item : list_) {
            if (!item->GetNode().ActiveSelf() && item->CheckRent(checkTime_)) return item;
        }
        return list_.emplace_back(Instantiate(prefab_));
    }

    void Return(PoolItem& item) override {
        Remove(ActiveItems, item);
        item.GetNode().SetActive(false);
    }

    void Destroy(PoolItem& item) override {
        Remove(ActiveItems, item);
        Remove(list_, item);
        item.GetNode().Destroy();
    }

    void ReturnAll() {
        ForEachRentedBackwards([](PoolItem& item) { item.Return(); });
    }
    void DestroyAll() {
        ForEachRentedBackwards([](PoolItem& item) { item.DestroyView(); });
    }

    /// Adopts items as they are.
    void Add(const Items& add) { list_.insert(list_.end(), add.begin(), add.end()); }

    /// Adopts items and returns them, with all that are rented.
    void AddList(const Items& list) {
        Add(list);
        ActiveItems.insert(ActiveItems.end(), list.begin(), list.end());
        for (const Ref<T>& item : list_) {
            if (item) item->pool = this;
        }
        ReturnAll();
    }
    void ViewFirst(const Items& viewFirst) { AddList(viewFirst); }
    void ViewFirst(const Ref<Node>& parent) { AddList(parent->GetComponentsInChildren<T>(Inactive::Include)); }

    /// Calls `func(item, i, list[i])` for as many rented items as the list has entries.
    template <class List, class Func>
    void For(const List& list, Func func) {
        for (int i = 0; i < Engine::Count(list); ++i) func(*ActiveItems.at(i), i, list[i]);
    }

    /// The same, after returning everything and renting one item for each entry.
    template <class List, class Func>
    void Populate(const List& list, Func func) {
        ReturnAll();
        for (int i = 0; i < Engine::Count(list); ++i) func(*Rent(), i, list[i]);
    }

private:
    enum class Activation { First, Last };

    template <class Place>
    Ref<T> RentPlaced(const Ref<Node>& parent, const BeforeRent& beforeRent, Place place,
                      Activation activation = Activation::First) {
        const Ref<T> item = FindOne();
        Node& node = item->GetNode();
        item->UntilReturned().Clear();
        if (beforeRent) beforeRent(*item);
        if (activation == Activation::First) node.SetActive(true);
        item->pool = this;
        node.SetParent(parent, Keep::LocalPose);
        place(*item);
        if (activation == Activation::Last) node.SetActive(true);
        ActiveItems.push_back(item);
        static_cast<PoolItem&>(*item).OnRent();
        return item;
    }

    static Vec3 PositionFor(const PoolItem& item, Vec3 asked) {
        return item.overridePosition ? item.overridePositionAdjust : asked;
    }

    static void PlaceUpright(PoolItem& item, Vec3 localPosition) {
        item.GetNode().SetLocalPosition(PositionFor(item, localPosition));
        item.GetNode().SetRotation(Quat(1, 0, 0, 0));
    }

    static auto Find(Items& items, const PoolItem& item) {
        return std::ranges::find_if(items, [&](const Ref<T>& entry) { return entry.Get() == &item; });
    }

    static void Remove(Items& items, const PoolItem& item) {
        if (const auto found = Find(items, item); found != items.end()) items.erase(found);
    }

    /// Over a copy, because the callbacks of one return may return or rent others.
    void ForEachRentedBackwards(void (*visit)(PoolItem&)) {
        std::erase(ActiveItems, nullptr);
        const Items rented = ActiveItems;
        for (auto item = rented.rbegin(); item != rented.rend(); ++item) {
            if (*item && Find(ActiveItems, **item) != ActiveItems.end()) visit(**item);
        }
    }

    Items list_;
    Ref<T> prefab_;
    Ref<Node> parent_;
    float checkTime_;
};

}  // namespace Orvik
