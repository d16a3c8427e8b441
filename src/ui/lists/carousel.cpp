/*
 * Runs an endless carousel on a fixed ring of slots and fills it with content views. Populate
 * takes the slots, puts the content at its home position and publishes onChanged. Scrolling then
 * reaches UpdateCenter, which lays the ring out around the cell now in the middle. When a glide or
 * drag ends, Recenter moves the content back by whole cells and keeps the middle slot in remap,
 * from which the next step counts. The handler listens to onChanged and moves its displayable
 * views into the slots nearest the middle.
 */
#include "ui/lists/carousel.h"

#include "core/events/subject_controller.h"
#include "engine/ui/controls/scroll_view.h"
#include "foundation/numbers/looping_indices.h"
#include "foundation/scene/hierarchy.h"
#include "ui/lists/displayable.h"
#include "ui/pagers/pagination_dots.h"

namespace Orvik {

ENGINE_REGISTER(SnapScrollRectLoopInfinitive, SnapScrollRectLoopInfinitiveHandler);
ENGINE_REGISTER_METHODS(SnapScrollRectLoopInfinitive, Populate, Next, Pre, Focus, TweenToCurrent);

namespace {

constexpr float kLeastAutoNext = 0.5f;
constexpr float kSensitiveShare = 0.05f;
/// The content views that are shown at once.
constexpr int kShown = 3;

}  // namespace

void SnapScrollRectLoopInfinitive::OnFirstRun() {
    StartView();
    if (populateOnStart) Populate(kEveryView);
    FollowScrollView();
}

void SnapScrollRectLoopInfinitive::Populate(int n) {
    CheckRegister();
    n_ = n;
    // Three items take six slots, so slots 0 and 3 both stand for item 0, and an item can be met
    // on either side of the middle.
    TakeSlots(n < 0 ? nActive : 2 * n);

    startPos = -SetSize(nInit) / 2;
    centered = nInit / 2.0f;
    adjustFocus = Slots() / 2;
    // It follows the ring's parity, which is what puts the slot `remap` in the middle at `HomeX`.
    centerMinorAdjust_ = Slots() % 2 == 0 ? 0.5f : -0.5f;
    remap = 0;
    lastTempAdjust_.reset();
    StopContent();
    content->SetPivot(Vec2(0.5f));
    SetContentX(HomeX());

    // The slots must be placed before onChanged is published, because a listener may ask
    // GetCentered which of them are nearest.
    UpdateCenter();
    onChanged.Publish(true);
    Focus(0);
    MakeDots();
    if (const Ref<ScrollView> view = GetScrollView()) view->SetEnabled(n != 1);
    OrvikExtensions::OnChanged(hasItem, n != 0);
}

// With too few views the ring is made from those there are. Surplus views are switched off, and
// each slot's stored index is its number in the ring.
void SnapScrollRectLoopInfinitive::TakeSlots(int count) {
    if (Count(activeItems) < count) Log::Error("not enough room");
    currentItems_.clear();
    for (const Ref<RxScrollItemGeneric>& view : ActiveItems()) {
        const bool isSlot = Slots() < count;
        view->GetNode().SetActive(isSlot);
        if (!isSlot) continue;
        view->GetNode().SetAnchors(Vec2(0.5f), Vec2(0.5f));
        view->storedIndex = Slots();
        view->OnValueChanged();
        currentItems_.push_back(view);
    }
    order_.assign(currentItems_.size(), 0);
}

void SnapScrollRectLoopInfinitive::MakeDots() {
    paginationFollow_.Dispose();
    // One dot for each slot when every view has its own content, otherwise one for each item, and
    // none for a single item or an empty carousel.
    const int count = n_ < 0 ? Slots() : n_ > 1 ? n_ : 0;
    paginations_ = PaginationDots::Make(paginationPrefab, paginationContainer, count);
    if (n_ < 0) {
        paginationFollow_ = current.Subscribe([this](int slot) { ChangePagination(WrapSlot(slot)); }).AddTo(*this);
    } else if (n_ > 1) {
        // The publish in Populate came before these dots existed, so listeners are called again to
        // light the right one.
        onChanged.Publish(true);
    }
}

void SnapScrollRectLoopInfinitive::ChangePagination(int k) { PaginationDots::Light(paginations_, k); }

int SnapScrollRectLoopInfinitive::WrapSlot(int slot) const {
    return currentItems_.empty() ? 0 : OrvikSerializationExtensions2::Repeat(slot, Slots() - 1);
}

void SnapScrollRectLoopInfinitive::SetContentX(float x) {
    content->SetAnchoredPosition({x, content->AnchoredPosition().y});
}

float SnapScrollRectLoopInfinitive::HomeX() const {
    return startPos + padding.left + size.x * (centered + centerMinorAdjust_);
}

float SnapScrollRectLoopInfinitive::PlaceX(int place) const {
    return startPos + padding.left + size.x * (place + 0.5f + centered - adjustFocus);
}

// With six slots and remap 0, offset 0 puts slot 0 at place 2 and slot 4 at place 0. At offset 1
// slot 4 wraps to place 5, and so jumps from the left end to the right, while the others lose one
// place, gain one cell and stay where they are.
void SnapScrollRectLoopInfinitive::PlaceSlots(int offset) {
    for (int slot = 0; slot < Slots(); ++slot) {
        const int place = WrapSlot(slot - 1 - adjustFocus - offset - remap);
        Node& node = currentItems_[slot]->GetNode();
        node.SetAnchoredPosition({PlaceX(place + offset), node.AnchoredPosition().y});
        order_[place] = slot;
    }
}

void SnapScrollRectLoopInfinitive::SetPosItem() {
    for (int slot = 0; slot < Slots(); ++slot) {
        Node& node = currentItems_[slot]->GetNode();
        node.SetAnchors(Vec2(0.5f), Vec2(0.5f));
        node.SetAnchoredPosition({PlaceX(slot), node.AnchoredPosition().y});
    }
}

bool SnapScrollRectLoopInfinitive::UpdateCenter() {
    if (currentItems_.empty()) return false;
    const float cells = CellsMoved();
    const float part = std::fmod(cells, 1.0f);
    int offset = RoundToInt(cells);
    // A sensitive carousel counts 0.1 of a cell as 1 and -0.1 as -1. From half a cell on, rounding
    // already gives the next one.
    if (sensitive && std::abs(part) > kSensitiveShare && std::abs(part) < 0.5f) offset += part < 0 ? -1 : 1;
    // Scrolling within the same cell stops here, so the slots are not placed again for each small
    // movement.
    if (std::exchange(lastTempAdjust_, offset) == offset) return false;

    PlaceSlots(offset);
    current.Set(offset + remap);
    return true;
}

// After a move of 2.1 cells the content goes back by 2 and remap advances by 2. The slots are
// placed around the new remap, so the picture stays the same with 0.1 of a cell left over.
void SnapScrollRectLoopInfinitive::Recenter() {
    if (currentItems_.empty()) return;
    const int cells = RoundToInt(CellsMoved());
    SetContentX(ContentX() + size.x * cells);
    remap = WrapSlot(cells + remap);
    PlaceSlots(RoundToInt(CellsMoved()));
    current.Set(remap);
    lastTempAdjust_.reset();
}

void SnapScrollRectLoopInfinitive::WhenValueChanged(bool /*force*/) { onChanged.Publish(UpdateCenter()); }

void SnapScrollRectLoopInfinitive::TweenTo(int slot) {
    if (!HasIndex(currentItems_, slot)) return;
    // The content's pivot is its middle, so the negated position of a slot brings that slot to the
    // centre.
    const Vec2 target(-currentItems_[slot]->GetNode().LocalPosition().x, content->AnchoredPosition().y);
    GlideContent(target, tweenSpeed, delayTween).SetEase(ease).OnComplete(WhileAlive([this] { Recenter(); }));
}

void SnapScrollRectLoopInfinitive::Step(int slots) {
    // It counts from the settled slot: with six slots, one step on from 5 is 0. A single item has
    // two slots but must not slide to its own double.
    if (n_ != 1) TweenTo(WrapSlot(remap + slots));
}

void SnapScrollRectLoopInfinitive::Focus(int slot) {
    if (HasIndex(currentItems_, slot)) SetContentX(-currentItems_[slot]->GetNode().LocalPosition().x);
}

std::vector<int> SnapScrollRectLoopInfinitive::GetCentered() const {
    auto nearest = currentItems_;
    // The sum is zero for a slot in the middle. Slots at -200, 0 and 200 with the content at 0
    // give the one at 0 first, then the other two by lower index.
    std::ranges::sort(nearest, {}, [x = ContentX()](const Ref<RxScrollItemGeneric>& slot) {
        return std::pair(std::abs(slot->GetNode().AnchoredPosition().x + x), slot->Index());
    });
    std::vector<int> slots;
    slots.reserve(nearest.size());
    for (const auto& slot : nearest) slots.push_back(slot->Index());
    return slots;
}

std::vector<int> SnapScrollRectLoopInfinitive::GetCenteredCenterPreNext() const {
    const auto x = [this](int slot) { return currentItems_[slot]->GetNode().AnchoredPosition().x; };
    std::vector<int> slots = GetCentered();
    if (Slots() > 2 && x(1) > x(0)) std::swap(slots[1], slots[2]);
    return slots;
}

void SnapScrollRectLoopInfinitive::OnBeginDrag(const PointerEvent& event) {
    lastTempAdjust_.reset();
    StopContent();
    MouseDownPos = event.position;
    // The drag may catch a glide halfway, so the slot under the middle is worked out now and not
    // taken from remap.
    grabbedSlot_ = WrapSlot(remap + RoundToInt(CellsMoved()));
    lastTouched_ = Time::Now();
    autoMove_.Dispose();
}

void SnapScrollRectLoopInfinitive::OnDrag(const PointerEvent&) { lastTouched_ = Time::Now(); }

void SnapScrollRectLoopInfinitive::OnEndDrag(const PointerEvent& event) {
    // This has to come first, as it brings remap up to date for the comparison with the grabbed
    // slot.
    Recenter();
    const float swipe = event.position.x - MouseDownPos.x;
    // The swipe is in pixels and the cell in canvas units, so a "short" one may already have reached the next item.
    if (remap == grabbedSlot_ && std::abs(swipe) > snapChangeDistance && std::abs(swipe) < size.x / 2) {
        // With a distance of 50 and cells 400 wide, a swipe of -80 that left the same slot in the
        // middle moves one slot on; one of -30 glides back.
        Step(swipe < 0 ? 1 : -1);
    } else {
        TweenToCurrent();
    }
    RestartAutoMove();
}

void SnapScrollRectLoopInfinitive::RestartAutoMove() {
    lastTouched_ = Time::Now();
    autoMove_.Dispose();
    if (autoNext <= kLeastAutoNext) return;
    const auto advance = [this] {
        // Touches and automatic moves both restart the wait. With autoNext 3, a move comes once
        // more than 3 seconds have passed since the last of either.
        if (Time::Now() - lastTouched_ <= autoNext) return;
        lastTouched_ = Time::Now();
        Pre();
    };
    autoMove_ = EveryFrame().Subscribe(advance).AddTo(UntilDisabled());
}

void SnapScrollRectLoopInfinitiveHandler::OnKernelLoaded() {
    if (!IsPresent(scrollRect, "scrollRect null")) return;
    scrollRect->onChanged.Subscribe([this](bool changed) { Handler(changed); }).AddTo(*this);
    SubjectController::InAppPurchasedEvent().Subscribe([this] { Refill(); }).AddTo(*this);
}

void SnapScrollRectLoopInfinitiveHandler::OnEnable() {
    if (!populateOnEnable) return;
    // The handler must be subscribed to onChanged before Refill, or it would miss what Populate
    // publishes.
    CheckKernelLoaded();
    Refill();
}

std::vector<Ref<BaseFrameworkView>> SnapScrollRectLoopInfinitiveHandler::ActiveList() const {
    std::vector<Ref<BaseFrameworkView>> displayable;
    ForEachPresent(items, [&](BaseFrameworkView& view) {
        view.CheckKernelLoaded();
        const Ref<IDisplayable> content = view.GetComponent<IDisplayable>();
        if (content && content->IsDisplayable()) displayable.emplace_back(view);
    });
    return displayable;
}

void SnapScrollRectLoopInfinitiveHandler::Refill() {
    if (!scrollRect) return;
    // The new list is stored before the loop runs over the old one, so views that dropped out are
    // switched off, and Handler already sees the new list when Populate publishes.
    for (const auto& view : std::exchange(actives_, ActiveList())) {
        if (view && std::ranges::count(actives_, view) == 0) view->GetNode().SetActive(false);
    }
    scrollRect->Populate(Count(actives_));
}

void SnapScrollRectLoopInfinitiveHandler::Handler(bool changed) {
    const int count = Count(actives_);
    const std::vector<int> centered = scrollRect->GetCentered();
    if (count == 0 || centered.empty()) return;

    // Five items have ten slots. With slot 0 in the middle the nearest are 0, 1, 9, 2 and 8, which
    // stand for items 0, 1, 4, 2 and 3: the first three are moved into their slots and the last
    // two are hidden.
    for (int rank = 0; changed && rank < std::min(count, Count(centered)); ++rank) {
        Node& view = actives_[centered[rank] % count]->GetNode();
        if (rank < kShown) {
            OrvikExtensions::SetParentAndExpand(view, scrollRect->CurrentItems()[centered[rank]]->GetNode(), true,
                                                true);
        } else {
            view.SetActive(false);
        }
    }
    scrollRect->ChangePagination(centered.front() % count);
}

}  // namespace Orvik
