/*
 * Shows one child of a scroll view at a time and snaps to a neighbour after a drag. `currentPage`
 * is a position among the children as they now stand, while `Pages` keeps their original order;
 * `remapValue` converts between the two. A change of `currentPage` runs `OnPageChanged`, which
 * corrects the number or rotates the children until it is valid, and then `Display` updates the
 * dots and buttons and slides. `Init` has to run before any paging and again after the children
 * change. `VerticalScrollRect` passes on sideways drags that begin on a page which itself scrolls.
 */
#include "ui/pagers/snap_2d_scroll_rect.h"

#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout_groups.h"
#include "foundation/numbers/looping_indices.h"
#include "foundation/scene/hierarchy.h"
#include "ui/pagers/pagination_dots.h"

namespace Orvik {

ENGINE_REGISTER(Snap2DScrollRect, VerticalScrollRect);
ENGINE_REGISTER_METHODS(Snap2DScrollRect, Init, Next, Pre, SetPage0);

using OrvikSerializationExtensions2::Repeat;

namespace {

constexpr float kMoveDelay = 0.25f;
/// A loop needs a page on each side of the one shown.
constexpr int kLeastLoop = 3;

}  // namespace

ScrollView& Snap2DScrollRect::View() const { return scrollRect ? *scrollRect : *GetComponent<ScrollView>(); }

Node& Snap2DScrollRect::Content() const { return *View().content; }

void Snap2DScrollRect::OnFirstRun() {
    // Stored because `VerticalScrollRect` uses the field directly.
    scrollRect = View();
    // Coasting after a drag would compete with the slide to the page.
    scrollRect->inertia = false;
    if (viewFirst) Init();
    currentPage.Subscribe([this](int value) { OnPageChanged(value); }).AddTo(*this);
}

std::vector<Ref<Node>> Snap2DScrollRect::GetChildren() const {
    std::vector<Ref<Node>> children = Content().Children();
    std::erase_if(children,
                  [](const Ref<Node>& child) { return !child->ActiveSelf() || LayoutItem(*child).IsIgnored(); });
    return children;
}

void Snap2DScrollRect::Init() {
    // Building the dots destroys all the container's children, which here would be the pages.
    if (paginationContainer == View().content) return Log::Error("unvalid " + Describe());

    Pages = GetChildren();
    // `Pages` has just been read in the present order, so that order counts as unrotated.
    remapValue.Set(0);
    const bool hasSeveral = Count(Pages) > 1;
    Paginations = PaginationDots::Make(paginationPrefab, paginationContainer, Count(Pages));
    if (paginationContainer) paginationContainer->SetActive(hasSeveral);
    for (const Ref<Node>& page : Pages) {
        if (const Ref<VerticalScrollRect> vertical = page->GetComponent<VerticalScrollRect>()) {
            vertical->Snap2D = this;
            // With a single page there is nowhere to go sideways, so its drags are not passed on.
            vertical->Active = hasSeveral;
        }
    }
    // Even the same number, because the dots and the pages are new.
    currentPage.SetAndNotify(std::max(std::exchange(startAtPage, -1), 0));
}

void Snap2DScrollRect::Clear(bool deleteChildren) {
    if (deleteChildren) {
        OrvikExtensions::DestroyAllChildren(Content(), true);
        if (paginationContainer) OrvikExtensions::DestroyAllChildren(paginationContainer, true);
    } else {
        // Resets the rotation, the page number and the dots while the children stay. Either way
        // the pager has no pages afterwards until `Init` runs again.
        Init();
    }
    Paginations.clear();
    Pages.clear();
}

int Snap2DScrollRect::RealCurrentPage() const {
    // With five pages rotated by 2 the children stand as 3, 4, 0, 1, 2. Position 1 gives 1 - 2 =
    // -1, which wraps to 4.
    return Pages.empty() ? 0 : Repeat(currentPage.Value() - remapValue.Value(), Count(Pages) - 1);
}

void Snap2DScrollRect::SetPage0() {
    currentPage.Set(0);
    // Jumps, and so cancels the slide that the change above may have scheduled. The page is worked
    // out anew because the handler may have rotated the children.
    MoveToPage(RealCurrentPage(), false);
}

void Snap2DScrollRect::OnPageChanged(int value) {
    const int count = Count(Pages);
    if (count == 0) return;

    if (!infinitive || count < kLeastLoop) {
        // Setting 0 runs this method again. `Next` on the last page thus wraps to the first, and
        // `Pre` on the first stays there.
        if (!HasIndex(Pages, value)) return currentPage.Set(0);
    } else if (value >= kLeastLoop && remapValue.Value() > 0) {
        // Undoes an earlier rotation to the front once the position is far enough along. With five
        // pages rotated by 1, position 3 becomes position 2 without rotation: page 2 both times.
        return RotateTo(-1, value - 1);
    } else if (value <= 0) {
        // With five pages at position 0, the last child moves to the front and the number becomes
        // 1: the same page, now with a neighbour on its left.
        return RotateTo(1, 1);
    } else if (value >= count - 1) {
        return RotateTo(-1, count - 2);
    }
    Display(value);
}

void Snap2DScrollRect::RotateTo(int d, int page) {
    // Before the number is set, since that calls `OnPageChanged` at once and `Display` needs the
    // new rotation.
    ChangeRemap(d);
    currentPage.Set(page);
}

void Snap2DScrollRect::Display(int value) {
    realCurrentPage = RealCurrentPage();
    PaginationDots::Light(Paginations, realCurrentPage);
    // Goes by position, not by page: a loop gets here only with 1 to count - 2, so both buttons
    // stay visible.
    if (btnNext) btnNext->GetNode().SetActive(value < Count(Pages) - 1);
    if (btnPre) btnPre->GetNode().SetActive(value > 0);
    MoveToPage(realCurrentPage, true);
}

void Snap2DScrollRect::ChangeRemap(int d) {
    const int count = Count(Pages);
    if (count == 0 || d == 0) return;
    // The remainder keeps its sign, so the rotation may be negative. One child moves per call, so
    // `d` has to be 1 or -1.
    const int remap = (remapValue.Value() + d) % count;
    remapValue.Set(remap);

    // The other pages all shift by one place, which the content makes up for so that the picture stands still.
    const int moved = Repeat(d > 0 ? -remap : -remap - 1, count - 1);
    // Any page but the one that moves would do. If it goes from x = 1000 to x = 2000, the content
    // is shifted by -1000.
    const Node& witness = *Pages[(moved + 1) % count];
    // Positions are read before and after the move, and each reading needs an up-to-date layout.
    Ui::ForceLayout(Content());
    const float before = witness.LocalPosition().x;
    if (d > 0) {
        Pages[moved]->SetAsFirstSibling();
    } else {
        Pages[moved]->SetAsLastSibling();
    }
    Ui::ForceLayout(Content());
    Content().SetAnchoredPosition(Content().AnchoredPosition() + Vec2(before - witness.LocalPosition().x, 0));
}

void Snap2DScrollRect::MoveToPage(int index, bool tween) {
    if (!HasIndex(Pages, index) || !Content().GetComponent<HorizontalLayout>()) return;
    // Keeps a delayed or running move from overriding this one.
    StopMoving();
    if (tween && GetNode().ActiveInHierarchy()) {
        // Holds the node and not its index, since `Pages` may be rebuilt during the delay.
        pendingMove_ = After(kMoveDelay, [this, page = Pages[index]] { Slide(page); });
        return;
    }
    Ui::ForceLayout(Content());
    Content().SetAnchoredPosition({-Pages[index]->LocalPosition().x, Content().AnchoredPosition().y});
}

void Snap2DScrollRect::Slide(const Ref<Node>& page) {
    if (!page) return;
    const float target = -page->LocalPosition().x;
    // Content 4000 wide that travels 1000 takes a quarter of `timeMoveEach`.
    const float widths = SafeDivide(std::abs(target - Content().AnchoredPosition().x), Content().Size().x);
    Tweens::AnchoredMoveX(Content(), target, widths * timeMoveEach, Tweens::Snap::Yes).SetEase(ease);
}

void Snap2DScrollRect::StopMoving() {
    pendingMove_.Dispose();
    Tweens::Kill(View().content);
}

void Snap2DScrollRect::OnBeginDrag(const PointerEvent& event) {
    StopMoving();
    MouseDownPos = event.position;
}

void Snap2DScrollRect::OnEndDrag(const PointerEvent& event) {
    if (Pages.empty()) return;
    const float swipe = event.position.x - MouseDownPos.x;
    // Too short to turn the page, so the strip slides back to the one it left.
    if (std::abs(swipe) <= snapChangeDistance) return MoveToPage(RealCurrentPage(), true);
    // The number may leave the valid range here; `OnPageChanged` brings it back.
    currentPage.Set(currentPage.Value() + (swipe < 0 ? 1 : -1));
}

void VerticalScrollRect::OnCreate() { myScroll_ = GetComponent<ScrollView>(); }

void VerticalScrollRect::SetScrollState(ScrollDirection state) {
    scrollState_ = state;
    // Up and down scrolling is locked while the drag belongs to the pager.
    if (myScroll_) myScroll_->vertical = state != ScrollDirection::Horizon;
}

void VerticalScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (!Active) return;
    SetScrollState(ScrollDirection::Default);
    mouseDownPos_ = event.position;
}

void VerticalScrollRect::OnDrag(const PointerEvent& event) {
    if (!Active || !Snap2D) return;
    if (scrollState_ == ScrollDirection::Default) ChooseDirection(event);
    // Tested after the choice above, so the event that settles the direction is already passed on.
    if (scrollState_ == ScrollDirection::Horizon) Snap2D->scrollRect->OnDrag(event);
}

void VerticalScrollRect::ChooseDirection(const PointerEvent& event) {
    const Vec2 reach = glm::abs(event.position - mouseDownPos_);
    // With a distance of 10, a reach of (8, 3) decides nothing yet, (12, 4) is sideways and (4,
    // 12) is vertical. A tie waits for the next event.
    if (reach.x == reach.y || std::max(reach.x, reach.y) <= Snap2D->scrollDirectionDistance) return;
    if (reach.x < reach.y) return SetScrollState(ScrollDirection::Vertical);

    Snap2D->StopMoving();
    Snap2D->scrollRect->OnBeginDrag(event);
    // The pager's own `OnBeginDrag` is not called, so its start point is set here. Using the first
    // touch makes the swipe count the distance covered before the decision.
    Snap2D->MouseDownPos = mouseDownPos_;
    SetScrollState(ScrollDirection::Horizon);
}

void VerticalScrollRect::OnEndDrag(const PointerEvent& event) {
    if (!Active) return;
    if (scrollState_ == ScrollDirection::Horizon && Snap2D) {
        // The view ends its drag before the pager picks a page and moves the content.
        Snap2D->scrollRect->OnEndDrag(event);
        Snap2D->OnEndDrag(event);
    }
    SetScrollState(ScrollDirection::Default);
}

}  // namespace Orvik
