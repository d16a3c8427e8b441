/*
 * Slides a strip of screen-sized pages so that the current one is in view. The page number lives
 * in one reactive property, the pager's own or a linked one, and everything reads it through
 * `Property()`. Buttons, swipes and the next and previous calls end in `Tween`, which animates;
 * `Set` and `SetPos` jump. Writing the property alone updates the bindings, but moves the strip
 * only when it is hidden and `presetPosition` is set.
 */
#include "ui/pagers/paginator.h"

#include "binding/sources/base_index_property_source.h"
#include "core/kernel/root_view.h"
#include "economy/equipment/equip_followers.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

ENGINE_REGISTER(CustomScrollRect_Swift, PageScript, Paginator);
ENGINE_REGISTER_METHODS(Paginator, Property, TweenTo, NextPage, PreviousPage);

namespace {

/// A move of this length or more takes the whole of `timeMove`.
constexpr float kFullMove = 1080;

Ref<Node> CanvasRectangle() {
    const Ref<RootView> root = RootView::rootView();
    // The scene is searched only when there is no root view; a root view without a screen root
    // yields null.
    const Ref<ScreenRoot> host = root ? root->screenRoot : Scenes::FindComponent<ScreenRoot>();
    if (!host) return nullptr;
    return host->RtCanvas() ? host->RtCanvas() : Ref<Node>(host->GetNode());
}

}  // namespace

void CustomScrollRect_Swift::OnPotentialDrag(const PointerEvent& event) {
    if (!disable) ScrollView::OnPotentialDrag(event);
}

void CustomScrollRect_Swift::OnBeginDrag(const PointerEvent& event) {
    if (disable) return;
    // A slide still under way would pull the content against the finger.
    Tweens::Kill(content);
    ScrollView::OnBeginDrag(event);
    mouseDownPos_ = event.position;
}

void CustomScrollRect_Swift::OnDrag(const PointerEvent& event) {
    if (!disable) ScrollView::OnDrag(event);
}

void CustomScrollRect_Swift::OnEndDrag(const PointerEvent& event) {
    if (disable) return;
    ScrollView::OnEndDrag(event);
    const float swipe = event.position.x - mouseDownPos_.x;
    // With a threshold of 50, a drag from x = 400 to x = 300 gives -100 and publishes 1; one from
    // 400 to 370 publishes 0. The base view has finished its own drag by then, so subscribers can
    // move the strip.
    onScrollRectEndDrag.Publish(std::abs(swipe) <= threshold ? 0 : swipe < 0 ? 1 : -1);
}

void PageScript::SetCurrent(bool isCurrent) {
    isCurrent_ = isCurrent;
    OrvikExtensions::OnChanged(onCurrents, isCurrent);
    if (setActive) GetNode().SetActive(isCurrent);
}

void Paginator::Register() {
    for (int i = 0; i < Count(buttons); ++i) {
        // `i` is captured by value, and an empty slot still uses up its number, so the buttons
        // after it keep their pages.
        if (IsPresent(buttons[i])) buttons[i]->Clicked.Subscribe([this, i] { TweenTo(i); }).AddTo(*this);
    }
    if (!scrollRectEventHandler) return;
    scrollRectEventHandler->onScrollRectEndDrag.Subscribe([this](int add) { ScrollRectEnd(add); }).AddTo(*this);
}

void Paginator::OnKernelLoaded() {
    // Must come first: from here on `Property()` returns the linked property, and a subscription
    // made earlier would stay on the pager's own.
    if (propertyRetriever) shared_.Link(propertyRetriever->Property());
    const auto follow = [this](int page) {
        OrvikExtensions::OnChanged(pageBindings, page);
        if (presetPosition && !GetNode().ActiveInHierarchy()) SetPos(page);
    };
    Property().Subscribe(follow).AddTo(*this);
    OrvikExtensions::OnChanged(pageBindings, Current());
    // Forced, so that the pages are marked even if the number is already right. It also replaces
    // the number that a linked property held.
    Set(startIndex.value, true);
    ForEachPresent(handlers, [this](PaginateUnlockEquipHandler& handler) { handler.Setup(Property()); });
    // `Set` does nothing when the start index is out of range; this still lays the pages out.
    SetPos(Current());
}

void Paginator::OnEnable() {
    CheckKernelLoaded();
    if (startIndex.value2) return Set(startIndex.value);
    // The number may have changed while the pager was hidden.
    SetPos(Current());
}

void Paginator::Set(int index, bool force) {
    // `force` waives the test for the same page, but not the one for the range.
    if ((index == Current() && !force) || !HasIndex(pages, index)) return;
    SetCurrent(index);
    SetPos(Current());
    MarkCurrentPage();
}

void Paginator::SetPos(int index) {
    // Comes before `StripPosition`, which reads the page positions that this sets.
    Populate();
    if (const std::optional<Vec2> position = StripPosition(index)) {
        StopStrip();
        container->SetAnchoredPosition(*position);
    }
}

void Paginator::Tween(int add) {
    // Without pages the upper bound of the clamp below would be -1.
    if (pages.empty()) return;
    const int old = Current();
    SetCurrent(Clamp(old + add, 0, Count(pages) - 1));
    // On the last of three pages, 2 + 1 is clamped back to 2 and nothing moves.
    if (Current() == old) return;
    MarkCurrentPage();
    if (!tween || !GetNode().ActiveInHierarchy()) return SetPos(Current());

    if (const std::optional<Vec2> target = StripPosition(Current())) {
        StopStrip();
        // A move of 540 takes half of `timeMove`, and one of 2160 takes all of it.
        const float share = std::min(std::abs(target->x - container->AnchoredPosition().x) / kFullMove, 1.0f);
        // The view's spring, which pulls a strip back from beyond its end, must not leave it coasting afterwards.
        Tweens::AnchoredMove(container, *target, share * timeMove)
            .SetEase(ease)
            .OnUpdate([view = scrollRectEventHandler] {
                if (view) view->StopMovement();
            });
    }
}

void Paginator::ScrollRectEnd(int add) {
    if (pages.empty()) return;
    // Coming from no page at all, the strip moves even when it only has to snap back.
    const int page = Current();
    // On page 2 of 0 to 2, a short swipe calls `TweenTo(2)`, hence `Tween(3)`: -1 + 3 is 2, which
    // differs from -1, so the strip slides back. A swipe onwards aims for 3 and is clamped to 2.
    SetCurrent(-1);
    TweenTo(page + add);
}

void Paginator::Populate() {
    if (!populate) return;
    const Ref<Node> canvas = CanvasRectangle();
    if (!IsPresent(canvas, "the pager finds no screen host")) return;

    // Read at each call, so a changed screen size takes effect at the next `SetPos`.
    const Vec2 size = canvas->Size();
    const int count = Count(pages);
    if (scrollRectEventHandler) scrollRectEventHandler->content->SetSizeDelta({size.x * count, size.y});
    for (int i = 0; i < count; ++i) {
        if (!IsPresent(pages[i])) continue;
        Node& page = pages[i]->RectTransform();
        page.SetAnchors(Vec2(0.5f), Vec2(0.5f));
        page.SetPivot(Vec2(0.5f));
        page.SetSizeDelta(size);
        // Centres the row on its parent: four pages of width 1000 stand at -1500, -500, 500 and
        // 1500. Dividing by the integer 2 would put an even number of pages half a page off. An
        // empty slot keeps its gap.
        page.SetAnchoredPosition({size.x * (i - (count - 1) / 2.0f), 0});
    }
}

void Paginator::LogCustom() { Log::Info(fmt::to_string(scrollRectEventHandler->NormalizedPosition().x)); }

void Paginator::MarkCurrentPage() {
    for (int i = 0; i < Count(pages); ++i) {
        if (pages[i]) pages[i]->SetCurrent(i == Current());
    }
}

std::optional<Vec2> Paginator::StripPosition(int index) const {
    // Callers leave the strip where it is on an empty result, though the page number may have
    // changed already.
    if (!HasIndex(pages, index) || !pages[index] || !IsPresent(container)) return std::nullopt;
    // The strip moves against the page: one at x = 1000 is in view with the strip at -1000.
    return Vec2(-pages[index]->GetNode().LocalPosition().x, 0);
}

void Paginator::StopStrip() {
    // Both the tween and the view's own velocity move the strip, so both have to end before it is
    // placed.
    Tweens::Kill(container);
    if (scrollRectEventHandler) scrollRectEventHandler->StopMovement();
}

}  // namespace Orvik
