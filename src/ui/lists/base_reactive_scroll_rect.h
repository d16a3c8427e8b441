#pragma once

#include "core/pools/pool_collection.h"
#include "engine/tween/tween.h"
#include "ui/lists/scroll_item.h"

namespace Engine {
class ScrollView;
}

namespace Orvik {

class UILineBetweenScript;

/// A list of any length that is drawn with `nActive` pooled views. It shares its node with a `ScrollView`. A kind
/// supplies the geometry, and `ScrollRectOf` the type of the views.
class BaseReactiveScrollRect : public BaseFrameworkView, public IReactiveScrollRect {
public:
    using Item = Ref<RxScrollItemBase>;
    /// (item index, pool)
    using Rules = std::vector<Vec2Int>;

    bool isHorizontal = false;
    /// Items run from the top or the right, and not from the bottom or the left.
    bool reverse = false;
    /// The item count of a list that starts by itself.
    int nInit = 50;
    int nActive = 5;
    /// One pool for each template. An item without a rule comes from the first.
    PoolCollection<RxScrollItemBase> items;
    /// The views by slot. There are never more than the list has items.
    std::vector<Item> activeItems;
    Ref<Node> content;
    Ref<Node> lineParent;
    /// When set, a line joins each item to the one before.
    Ref<UILineBetweenScript> linePrefab;
    Rules rules;
    bool autoInit = true;

    Subject<Item> onItemClick;
    /// Whenever a view has been placed, and on `InvokeItemRentAll`.
    Subject<Item> onItemRent;

    int Total() const { return total_; }

    void LoadRules();
    void OverrideRules(Rules newRules);
    /// Starts the list anew with `total` items, and shows `onRent` each view of the first window.
    void Populate(int total, const std::function<void(RxScrollItemBase&, int index)>& onRent,
                  const std::optional<Rules>& newRules = {});
    void InvokeItemRentAll();
    void InvokeOnChangedAll();

    virtual void InitItems(int size);
    /// Sizes the content and returns its length.
    virtual float SetSize(int total) = 0;
    /// Jumps to that item.
    virtual void IndicateIndex(int index) = 0;
    virtual void WhenItemRent(RxScrollItemBase& item, int slot);
    virtual Vec2 GetPosOfPreviousItem(const RxScrollItemBase& item) const;
    /// The view of `index` while the window is [from, to); null when every view is needed there.
    virtual Item GetAnItem(int index, int from, int to);
    /// Moves the window to where the content is. With `force` one that stays where it was is placed again.
    virtual void WhenValueChanged(bool force) = 0;

protected:
    void Register() override;

    /// No view is given to this index or a later one.
    virtual int ItemCount() const { return total_; }
    /// 0 for x and 1 for y.
    int MainAxis() const { return isHorizontal ? 0 : 1; }
    Ref<ScrollView> GetScrollView() const;
    void FollowScrollView();
    void SetContentLength(float length);
    /// Gives a view to each index in [from, to).
    void ShowWindow(int from, int to, bool force);
    void StopContent();
    void JumpContent(Vec2 position);
    Tween GlideContent(Vec2 position, float secondsPerThousand, float delay);

private:
    void MakePools();
    void MakeLines();
    int PoolFor(int index) const;
    Item RentFor(int index);
    int SlotShowing(int index) const;

    std::vector<Ref<UILineBetweenScript>> activeLines_;
    std::map<int, int> dictRules_;
    std::optional<int> windowStart_;
    Subscription scrolling_;
    int total_ = 0;
    bool hasPools_ = false;

    ENGINE_TYPE(BaseReactiveScrollRect, BaseFrameworkView,
                (isHorizontal, reverse, nInit, nActive, items, activeItems, content, lineParent, linePrefab, rules,
                 autoInit))
};

/// A `List` whose views are all `T`s; one that is not raises `NullError` when it is used. A class that derives from it
/// names `List` as the base in its `ENGINE_TYPE`.
template <class T, std::derived_from<BaseReactiveScrollRect> List>
class ScrollRectOf : public List {
public:
    std::vector<Ref<T>> ActiveItems() const {
        std::vector<Ref<T>> views;
        views.reserve(this->activeItems.size());
        for (const auto& item : this->activeItems) views.push_back(item.template As<T>());
        return views;
    }

    Subscription OnItemClick(std::function<void(T&)> handler) { return Follow(this->onItemClick, std::move(handler)); }
    Subscription OnItemRent(std::function<void(T&)> handler) { return Follow(this->onItemRent, std::move(handler)); }

    void Populate(int total, const std::function<void(T&, int index)>& onRent,
                  const std::optional<BaseReactiveScrollRect::Rules>& newRules = {}) {
        const auto typed = [&](RxScrollItemBase& item, int index) {
            if (onRent) onRent(*Ref(&item).template As<T>(), index);
        };
        List::Populate(total, typed, newRules);
    }

    /// An editing aid: the views that are placed below the list become its slots.
    void Load() {
        const auto placed = this->template GetComponentsInChildren<T>(Inactive::Include);
        this->activeItems.assign(placed.begin(), placed.end());
    }

private:
    static Subscription Follow(const Subject<Ref<RxScrollItemBase>>& event, std::function<void(T&)> handler) {
        return event.Subscribe(
            [handler = std::move(handler)](const Ref<RxScrollItemBase>& item) { handler(*item.template As<T>()); });
    }
};

}  // namespace Orvik
