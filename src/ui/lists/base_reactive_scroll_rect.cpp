/*
 * Draws a long list with a few pooled views. Populate loads the pool rules and calls InitItems,
 * which sizes the content, rents the first views and subscribes to the scroll view. From then on
 * scrolling calls WhenValueChanged, where a derived list works out its window and can hand it to
 * ShowWindow; GetAnItem then reuses views that have left the window. The rules, the slots and the
 * remembered window start must change together, so a refill resets them all.
 */
#include "ui/lists/base_reactive_scroll_rect.h"

#include "animation/tweens/ui_line_between_script.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"

namespace Orvik {

ENGINE_REGISTER(BaseReactiveScrollRect);
ENGINE_REGISTER_METHODS(BaseReactiveScrollRect, IndicateIndex, InvokeItemRentAll, InvokeOnChangedAll);

namespace {

// Null slots are passed over, and -1 means that no view meets the test.
template <class Test>
int FirstSlot(const std::vector<Ref<RxScrollItemBase>>& views, Test showsIndex) {
    const auto found =
        std::ranges::find_if(views, [&](const auto& view) { return view && showsIndex(view->index.Value()); });
    return found == views.end() ? -1 : static_cast<int>(found - views.begin());
}

}  // namespace

void BaseReactiveScrollRect::Register() {
    if (autoInit) Populate(nInit, nullptr);
}

// The last rule for an index wins: (3, 1) followed by (3, 2) leaves pool 2. Clearing the window
// start lets the next ShowWindow place its views under the new rules even if the list has not
// moved.
void BaseReactiveScrollRect::LoadRules() {
    dictRules_.clear();
    for (const Vec2Int& rule : rules) dictRules_[rule.x] = rule.y;
    windowStart_.reset();
}

void BaseReactiveScrollRect::OverrideRules(Rules newRules) {
    rules = std::move(newRules);
    LoadRules();
}

void BaseReactiveScrollRect::Populate(int total, const std::function<void(RxScrollItemBase&, int)>& onRent,
                                      const std::optional<Rules>& newRules) {
    // Otherwise a list that has never been shown would start itself later, over these items.
    CheckRegister();
    // Without new rules the list keeps those it already has.
    if (newRules) rules = *newRules;
    LoadRules();
    InitItems(total);
    if (onRent) ForEachPresent(activeItems, [&](RxScrollItemBase& item) { onRent(item, item.Index()); });
}

void BaseReactiveScrollRect::InvokeItemRentAll() {
    for (int slot = 0; slot < Count(activeItems); ++slot) {
        if (activeItems[slot]) WhenItemRent(*activeItems[slot], slot);
    }
}

void BaseReactiveScrollRect::InvokeOnChangedAll() {
    CheckRegister();
    ForEachPresent(activeItems, &RxScrollItemBase::OnValueChanged);
}

void BaseReactiveScrollRect::InitItems(int size) {
    total_ = size;
    Vec2 pivot(0.5f);
    // The pivot lies on the edge where the items begin, (0.5, 1) for a reversed vertical list, so
    // that a change of length extends the content away from that edge.
    pivot[MainAxis()] = reverse ? 1 : 0;
    content->SetPivot(pivot);
    SetSize(size);

    MakePools();
    items.ReturnAll();
    activeItems.clear();
    windowStart_.reset();
    // Slot and index are equal at first. With nActive 5 and 3 items only three slots are made, and
    // later scrolling reuses slots without adding any.
    for (int slot = 0; slot < std::min(nActive, ItemCount()); ++slot) {
        const Item item = activeItems.emplace_back(RentFor(slot));
        item->SetIndex(slot);
        onItemRent.Publish(item);
    }
    MakeLines();

    // The content of a list that is filled again may lie anywhere, and need not move to say so.
    if (scrolling_.IsActive()) After(0, [this] { WhenValueChanged(false); }, Clock::Real);
    FollowScrollView();
}

// Only once: a second time, the first pool would adopt the views of all the others.
void BaseReactiveScrollRect::MakePools() {
    if (std::exchange(hasPools_, true)) return;
    items.Init();
    if (items.GetContainer(0)) items.ViewFirst(0);
}

void BaseReactiveScrollRect::MakeLines() {
    if (!linePrefab) return;
    // Lines already below the content are used before new ones are made, until each slot has one.
    // All start hidden, and WhenItemRent shows them as items are placed.
    if (activeLines_.empty()) activeLines_ = content->GetComponentsInChildren<UILineBetweenScript>(Inactive::Include);
    while (activeLines_.size() < activeItems.size()) activeLines_.push_back(Instantiate(linePrefab, lineParent));
    for (const auto& line : activeLines_) line->GetNode().SetActive(false);
}

int BaseReactiveScrollRect::PoolFor(int index) const {
    const auto rule = dictRules_.find(index);
    return rule == dictRules_.end() ? 0 : rule->second;
}

// The view comes back without its new index, which the caller must set. Buttons are wired only
// when Setup returns true.
BaseReactiveScrollRect::Item BaseReactiveScrollRect::RentFor(int index) {
    const int pool = PoolFor(index);
    const Item item = items.pools().at(pool)->Rent(content, Vec3(0));
    item->SetPoolIndex(pool);
    if (!item->Setup(this)) return item;

    // The view itself is published, so a listener reads the index it has at the time of the click,
    // not the one it was rented for.
    const auto report = [this, item] {
        if (!onItemClick.HasSubscribers()) return Log::Error("onItemClick not set");
        onItemClick.Publish(item);
    };
    ForEachPresent(item->Buttons(), [&](Button& button) { button.Clicked.Subscribe(report).AddTo(*this); });
    return item;
}

int BaseReactiveScrollRect::SlotShowing(int index) const {
    return FirstSlot(activeItems, [index](int shown) { return shown == index; });
}

// If the slots show 0 to 4 and the window becomes [1, 6), indices 1 to 4 keep their views, and
// index 5 takes the slot that showed 0.
BaseReactiveScrollRect::Item BaseReactiveScrollRect::GetAnItem(int index, int from, int to) {
    int slot = SlotShowing(index);
    bool isPlaced = slot >= 0;
    if (!isPlaced) slot = FirstSlot(activeItems, [=](int shown) { return shown < from || shown >= to; });
    if (slot < 0) return nullptr;

    Item item = activeItems[slot];
    // A view from the wrong pool cannot be reused, so it is swapped within its slot. The
    // replacement needs its index set even if the old view already showed it.
    if (item->PoolIndex() != PoolFor(index)) {
        item->Return();
        item = RentFor(index);
        activeItems.at(slot) = item;
        isPlaced = false;
    }
    if (!isPlaced) item->SetIndex(index);
    item->GetNode().name = fmt::format("item {}", index);
    // This also runs for a view that kept its index, so onItemRent can fire repeatedly for the
    // same item while the window moves.
    WhenItemRent(*item, slot);
    return item;
}

void BaseReactiveScrollRect::WhenItemRent(RxScrollItemBase& item, int slot) {
    onItemRent.Publish(item);
    if (!HasIndex(activeLines_, slot)) return;

    UILineBetweenScript& line = *activeLines_[slot];
    const bool hasPrevious = item.index.Value() > 0;
    line.GetNode().SetActive(hasPrevious);
    if (hasPrevious) line.Set(GetPosOfPreviousItem(item), item.GetNode().AnchoredPosition());
}

// When no view shows the previous item, the item's own position is returned and the line shrinks
// to nothing.
Vec2 BaseReactiveScrollRect::GetPosOfPreviousItem(const RxScrollItemBase& item) const {
    const int slot = SlotShowing(item.index.Value() - 1);
    return (slot < 0 ? item : *activeItems[slot]).GetNode().AnchoredPosition();
}

// Only the start is compared, so a change of the end alone needs force. A window [4, 9) over 7
// items places 4, 5 and 6.
void BaseReactiveScrollRect::ShowWindow(int from, int to, bool force) {
    if (std::exchange(windowStart_, from) == from && !force) return;
    for (int index = from; index < std::min(to, ItemCount()); ++index) GetAnItem(index, from, to);
}

Ref<ScrollView> BaseReactiveScrollRect::GetScrollView() const { return GetComponent<ScrollView>(); }

void BaseReactiveScrollRect::FollowScrollView() {
    if (scrolling_.IsActive() || !IsPresent(GetScrollView(), "the list has no scroll view")) return;
    scrolling_ = GetScrollView()->ValueChanged.Subscribe([this] { WhenValueChanged(false); }).AddTo(*this);
}

void BaseReactiveScrollRect::SetContentLength(float length) {
    Vec2 sizeDelta = content->SizeDelta();
    sizeDelta[MainAxis()] = length;
    content->SetSizeDelta(sizeDelta);
}

// Both a running tween and the scroll view's own momentum would otherwise carry the content away
// from a position set next.
void BaseReactiveScrollRect::StopContent() {
    Tweens::Kill(content);
    if (const Ref<ScrollView> view = GetScrollView()) view->StopMovement();
}

void BaseReactiveScrollRect::JumpContent(Vec2 position) {
    if (activeItems.empty()) return;
    StopContent();
    content->SetAnchoredPosition(position);
    WhenValueChanged(true);
}

Tween BaseReactiveScrollRect::GlideContent(Vec2 position, float secondsPerThousand, float delay) {
    if (activeItems.empty()) return {};
    StopContent();
    // Only travel along the main axis counts: 500 units at 2 seconds per thousand take 1 second.
    const float distance = std::abs((position - content->AnchoredPosition())[MainAxis()]);
    return Tweens::AnchoredMove(content, position, distance / 1000 * secondsPerThousand)
        .SetDelay(delay)
        .OnUpdate([view = GetScrollView()] {
            if (view) view->StopMovement();
        });
}

}  // namespace Orvik
