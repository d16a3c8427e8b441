#pragma once

#include "binding/core/toggle_script.h"
#include "engine/ui/pointer_events.h"
#include "ui/lists/infinitive_scroll_rect_base.h"

namespace Orvik {

/// A horizontal carousel without ends. Its views are the slots of a ring: the one at one end jumps to the other as the
/// content moves, and after each move the content is shifted back by whole cells, so it never runs out.
class SnapScrollRectLoopInfinitive : public ScrollRectOf<RxScrollItemGeneric, InfinitiveScrollRectBase>,
                                     public IBeginDragHandler,
                                     public IDragHandler,
                                     public IEndDragHandler {
public:
    /// For `Populate`: every view is a slot with content of its own.
    static constexpr int kEveryView = -1;

    int testFunc = -1;
    int testFunc2 = 0;
    int abcTest = 0;
    /// `Populate` sets these four. `remap` is the slot that was in the middle when the ring last settled.
    float centered = 5;
    int remap = 5;
    float startPos = 0;
    int adjustFocus = 0;
    /// Seconds between automatic moves; there are none at 0.5 or less.
    float autoNext = 0;
    Ref<Node> paginationContainer;
    Ref<ToggleScript> paginationPrefab;
    /// The slot in the middle. It is not wrapped during a move.
    Reactive<int> current;
    Toggles hasItem;
    /// Counts a cell as reached once the content has moved a twentieth of the way there.
    bool sensitive = false;
    Ease ease = Ease::OutBack;
    /// A drag beyond this changes the item even when it is less than half a cell.
    float snapChangeDistance = 50;
    bool populateOnStart = false;

    /// After each movement: whether the slots were placed anew.
    Subject<bool> onChanged;
    Vec2 MouseDownPos{0};

    SnapScrollRectLoopInfinitive() { isHorizontal = true; }

    int Current() const { return current.Value(); }
    const std::vector<Ref<RxScrollItemGeneric>>& CurrentItems() const { return currentItems_; }
    /// The slots from left to right.
    const std::vector<int>& Order() const { return order_; }
    /// Only for inspection.
    float StartXCentered() const { return startPos - padding.left - size.x * (centered + centerMinorAdjust_); }

    /// Makes a ring of two slots for each of `n` items.
    void Populate(int n);
    bool UpdateCenter();
    void Recenter();
    void TweenTo(int slot) override;
    void TweenToCurrent() { TweenTo(WrapSlot(Current())); }
    /// `Next` brings in the item on the left, and `Pre` the one on the right.
    void Next() { Step(-1); }
    void Pre() { Step(1); }
    void Focus(int slot);
    void ChangePagination(int k);
    /// The slots from the middle outwards.
    std::vector<int> GetCentered() const;
    std::vector<int> GetCenteredCenterPreNext() const;
    /// An editing aid: lines the slots up in their own order.
    void SetPosItem();
    void WhenValueChanged(bool force) override;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnEnable() override { RestartAutoMove(); }
    void OnFirstRun() override;

private:
    int Slots() const { return Count(currentItems_); }
    int WrapSlot(int slot) const;
    float ContentX() const { return content->AnchoredPosition().x; }
    void SetContentX(float x);
    float HomeX() const;
    /// How far to the left of `HomeX` the content is, in cells.
    float CellsMoved() const { return SafeDivide(HomeX() - ContentX(), size.x); }
    float PlaceX(int place) const;

    void TakeSlots(int count);
    void MakeDots();
    void PlaceSlots(int offset);
    void Step(int slots);
    void RestartAutoMove();

    std::vector<Ref<RxScrollItemGeneric>> currentItems_;
    std::vector<int> order_;
    Toggles paginations_;
    Subscription paginationFollow_;
    Subscription autoMove_;
    /// The offset that the slots are placed for; nothing forces the next layout.
    std::optional<int> lastTempAdjust_;
    float centerMinorAdjust_ = 0;
    float lastTouched_ = 0;
    int grabbedSlot_ = 0;
    int n_ = 0;

    ENGINE_TYPE(SnapScrollRectLoopInfinitive, InfinitiveScrollRectBase,
                (testFunc, testFunc2, abcTest, centered, remap, startPos, adjustFocus, autoNext, paginationContainer,
                 paginationPrefab, current, hasItem, sensitive, ease, snapChangeDistance, populateOnStart))
};

/// Moves content views into the slots nearest a carousel's middle, and drops those that have nothing to show.
class SnapScrollRectLoopInfinitiveHandler : public BaseFrameworkView {
public:
    Ref<SnapScrollRectLoopInfinitive> scrollRect;
    /// Each needs an `IDisplayable` on its node.
    std::vector<Ref<BaseFrameworkView>> items;
    bool populateOnEnable = false;

    std::vector<Ref<BaseFrameworkView>> ActiveList() const;
    void Handler(bool changed);

protected:
    void OnKernelLoaded() override;
    void OnEnable() override;

private:
    void Refill();

    std::vector<Ref<BaseFrameworkView>> actives_;

    ENGINE_TYPE(SnapScrollRectLoopInfinitiveHandler, BaseFrameworkView, (scrollRect, items, populateOnEnable))
};

}  // namespace Orvik
