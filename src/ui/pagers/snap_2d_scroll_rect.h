#pragma once

#include "binding/core/toggle_script.h"
#include "core/views/base_framework_view.h"
#include "engine/tween/ease.h"
#include "engine/ui/pointer_events.h"

namespace Engine {
class Button;
class ScrollView;
}  // namespace Engine

namespace Orvik {

/// Pages through the children of a scroll view's content, which a `HorizontalLayout` lines up.
class Snap2DScrollRect : public BaseFrameworkView,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    /// Builds the pages when it first runs; otherwise its owner calls `Init`.
    bool viewFirst = false;
    Ref<Node> paginationContainer;
    Ref<ToggleScript> paginationPrefab;
    float snapChangeDistance = 50;
    /// How far a drag on a `VerticalScrollRect` goes before its direction is decided.
    float scrollDirectionDistance = 10;
    /// For the next `Init` only.
    int startAtPage = 0;
    /// Loops by rotating the children, which takes three pages. Fewer are paged as without it.
    bool infinitive = false;
    /// How far the children have been rotated.
    Reactive<int> remapValue;
    Reactive<int> currentPage;
    /// The one on this node when null.
    Ref<ScrollView> scrollRect;
    /// Shown where there is such a page.
    Ref<Button> btnNext;
    Ref<Button> btnPre;
    int realCurrentPage = 0;
    int testFunc = 0;
    /// Seconds for each content width travelled.
    float timeMoveEach = 1;
    Ease ease = Ease::Linear;

    /// In their order before any rotation.
    std::vector<Ref<Node>> Pages;
    Toggles Paginations;
    Vec2 MouseDownPos{0};

    void Init();
    void Clear(bool deleteChildren);
    void Next() { currentPage.Set(currentPage.Value() + 1); }
    void Pre() { currentPage.Set(currentPage.Value() - 1); }
    void SetPage0();
    void MoveToPage(int index, bool tween);
    /// Leaves the content where it is.
    void StopMoving();
    void ChangeRemap(int d);
    /// The position in `Pages` of the page shown.
    int RealCurrentPage() const;
    std::vector<Ref<Node>> GetChildren() const;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent&) override {}
    void OnEndDrag(const PointerEvent& event) override;

    void LogCustom() override { MoveToPage(realCurrentPage, false); }
    void LogCustomInt(int /*value*/) override { MoveToPage(realCurrentPage, true); }

protected:
    void OnFirstRun() override;

private:
    ScrollView& View() const;
    Node& Content() const;
    void OnPageChanged(int value);
    void RotateTo(int d, int page);
    void Display(int value);
    void Slide(const Ref<Node>& page);

    Subscription pendingMove_;

    ENGINE_TYPE(Snap2DScrollRect, BaseFrameworkView,
                (viewFirst, paginationContainer, paginationPrefab, snapChangeDistance, scrollDirectionDistance,
                 startAtPage, infinitive, remapValue, currentPage, scrollRect, btnNext, btnPre, realCurrentPage,
                 testFunc, timeMoveEach, ease))
};

ENGINE_ENUM(ScrollDirection, Default, Horizon, Vertical);

/// Sits beside the scroll view of a page that scrolls up and down, and hands sideways drags to the pager.
class VerticalScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    /// The pager sets both.
    Ref<Snap2DScrollRect> Snap2D;
    bool Active = false;

    ScrollDirection scrollState() const { return scrollState_; }
    void SetScrollState(ScrollDirection state);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

protected:
    void OnCreate() override;

private:
    void ChooseDirection(const PointerEvent& event);

    Ref<ScrollView> myScroll_;
    ScrollDirection scrollState_ = ScrollDirection::Default;
    Vec2 mouseDownPos_{0};

    ENGINE_TYPE(VerticalScrollRect, Component, (Snap2D, Active))
};

}  // namespace Orvik
