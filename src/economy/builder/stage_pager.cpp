/*
 * Slides a container of pages so that the current one lies at the origin, with an optional strip
 * of backgrounds beside it. `SetButton` comes first, as it ties the pager to a page number owned
 * elsewhere. Taps and swipes only write that source, through `Turn` and `OnChanged`; the
 * subscription to it then runs `OnValueChanged`, which does the sliding. `OnChanged2` skips the
 * source and jumps.
 */
#include "economy/builder/stage_pager.h"

#include "binding/core/targets.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "foundation/maths/vector_helpers.h"
#include "foundation/scene/coordinates.h"
#include "ui/pointer/swift_button.h"
#include "ui/progress/progress_script.h"

namespace Orvik {

ENGINE_REGISTER(UiBackgroundPaging, Paginator3DScript);
ENGINE_REGISTER_METHODS(Paginator3DScript, PreHandler, NextHandler);

namespace {

template <class T>
bool HasPage(const std::vector<Ref<T>>& pages, int page) {
    if (page >= 0 && page < Count(pages) && pages[page]) return true;
    Log::Error(fmt::format("there is no page {}", page));
    return false;
}

void PlaceAt(const Ref<Node>& container, const Node& page) {
    container->SetLocalPosition(MyVectorExtensions::FlipX(page.LocalPosition()));
}

void SlideTo(const Ref<Node>& container, const Node& page, float seconds, Ease ease) {
    Tweens::Kill(container);
    // A page at x = 300 needs the container at x = -300. The earlier slide is killed first, or two
    // tweens would pull at the same container.
    Tweens::LocalMoveX(container, -page.LocalPosition().x, seconds).SetEase(ease);
}

}  // namespace

Ref<Node> UiBackgroundPaging::TurnTo(int page) {
    // Recorded even when the page has no image; the callers then leave the strip where it is.
    current_ = page;
    return HasPage(images, page) ? &images[page]->GetNode() : nullptr;
}

void UiBackgroundPaging::Set(int current) {
    if (const Ref<Node> image = TurnTo(current)) PlaceAt(container, *image);
}

void UiBackgroundPaging::Move(int current, float timeMove, Ease ease) {
    if (const Ref<Node> image = TurnTo(current)) SlideTo(container, *image, timeMove, ease);
}

void Paginator3DScript::SetButton(const Object& owner, Reactive<int>& source, const std::vector<Ref<Button>>& preBtn,
                                  const std::vector<Ref<Button>>& nextBtn, Toggles pre, Toggles next,
                                  const std::vector<Ref<SwiftButton>>& swiftButton) {
    // A second call drops the earlier subscriptions first, or one tap would turn the page twice.
    wiring_.Clear();
    sourceOwner_ = owner;
    source_ = &source;
    pre_ = std::move(pre);
    next_ = std::move(next);
    // Recorded before the source is subscribed to, so if its present value is delivered at once,
    // `Announce` sets the toggles and no slide starts.
    currentSceneIndex_ = source.Value();
    if (HasPage(items, currentSceneIndex_)) PlaceAt(container, *items[currentSceneIndex_]);
    if (uiBg) uiBg->Set(currentSceneIndex_);

    const auto follow = [this](int page) {
        OnValueChanged(page);
        OrvikExtensions::OnChanged(bindings, page);
    };
    source.Subscribe(follow).AddTo(wiring_).AddTo(*this);

    const Action previous = WhileAlive([this] { PreHandler(); });
    const Action following = WhileAlive([this] { NextHandler(); });
    ForEachTarget([&](Button& button) { button.Clicked.Subscribe(previous).AddTo(wiring_); }, preBtn, previousButton);
    ForEachTarget([&](Button& button) { button.Clicked.Subscribe(following).AddTo(wiring_); }, nextBtn, nextButton);
    ForEachPresent(swiftButton, [&](SwiftButton& swipe) {
        // These are assigned, not subscribed, so `wiring_.Clear()` leaves them in place and the
        // next call overwrites them.
        swipe.ActionOnClick = WhileAlive([this] { OnClick(); });
        swipe.ActionOnSwiftLeft = previous;
        swipe.ActionOnSwiftRight = following;
    });
}

void Paginator3DScript::Turn(int pages) {
    // The owner is checked before `source_` is read, because the raw pointer is good only while
    // the owner lives.
    if (sourceOwner_) OnChanged(source_->Value() + pages);
}

void Paginator3DScript::OnChanged(int page) {
    // With 5 pages a request for 5 becomes 4 and one for -1 becomes 0. The list must not be empty,
    // as `std::clamp` is undefined for an upper bound of -1.
    if (sourceOwner_ && !items.empty()) source_->Set(std::clamp(page, 0, Count(items) - 1));
}

void Paginator3DScript::OnValueChanged(int page) {
    if (!Announce(page)) return;
    if (!positionUpdate.empty()) {
        // Starts from the old page, so it must come before `currentSceneIndex_` is overwritten.
        Tweens::Float(
            static_cast<float>(currentSceneIndex_), static_cast<float>(page), timeMove,
            [this](float position) { ShowPosition(position); }, this);
    }
    if (GetNode().ActiveInHierarchy()) soundOnChange.PlaySound();
    currentSceneIndex_ = page;
    SlideTo(container, *items.at(page), timeMove, ease);
    if (uiBg) uiBg->Move(page, timeMove, ease);
}

void Paginator3DScript::OnChanged2(int page) {
    if (!Announce(page)) return;
    ShowPosition(static_cast<float>(page));
    currentSceneIndex_ = page;
    // A slide still under way would drag the container off the place set next.
    Tweens::Kill(container);
    OrvikExtensions::SetLocalX(container, -items.at(page)->LocalPosition().x);
    if (uiBg) uiBg->Move(page, timeMove, ease);
}

bool Paginator3DScript::Announce(int page) {
    // Set even when the page stays the same. With 3 pages, page 0 turns the previous toggles off
    // and the next ones on, and page 2 does the reverse.
    ForEachTarget([&](ToggleScript& toggle) { toggle.OnChanged(page > 0); }, bindPre, pre_);
    ForEachTarget([&](ToggleScript& toggle) { toggle.OnChanged(page < Count(items) - 1); }, bindNext, next_);
    if (page == currentSceneIndex_ || !HasPage(items, page)) return false;
    // The displays may still be on their way to the last page.
    Tweens::Kill(this);
    return true;
}

void Paginator3DScript::ShowPosition(float page) {
    // The last page stays below 1: with 4 pages, page 3 gives 0.75.
    const float position = page / static_cast<float>(Count(items));
    ForEachPresent(positionUpdate, [position](ProgressScript& display) { display.OnChanged(position); });
}

}  // namespace Orvik
