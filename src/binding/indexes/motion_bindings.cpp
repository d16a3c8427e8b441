/*
 * Turns a value into motion, either a coroutine that carries a marker between two table points or
 * a tween that slides a row of pages. The coroutine's base class holds one running subscription
 * and drops it before the next starts, so a derived class supplies just the routine. The pager
 * holds its own tween and the page it last went to.
 */
#include "binding/indexes/motion_bindings.h"

#include "animation/core/timed_loop.h"
#include "binding/core/table_entries.h"
#include "core/audio/short_hand.h"
#include "engine/tween/tweens.h"
#include "ui/screens/screen_root.h"

namespace Orvik {

ENGINE_REGISTER(BaseIndexBindingObservable, IndexBindingObservableMove, IndexBindingScriptPaging);

void BaseIndexBindingObservable::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    running_.Dispose();
    if (GetNode().ActiveInHierarchy()) running_ = ObservableAction(computedValue).TakeUntilDisabled(*this).Subscribe();
}

Completion BaseIndexBindingObservable::ObservableAction(int value) {
    return Completion::FromRoutine([this, value] { return IeOnChanged(value); });
}

Routine BaseIndexBindingObservable::IeOnChanged(int value) {
    if (value < 0) co_await NextFrame();
}

void IndexBindingObservableMove::OnValueChanged(int computedValue) {
    // This comes before the base call, which starts a routine only on a node that is active in the
    // hierarchy.
    GetNode().SetActive(computedValue >= 0);
    if (target) target->SetActive(computedValue >= 0);
    BaseIndexBindingObservable::OnValueChanged(computedValue);
}

Routine IndexBindingObservableMove::IeOnChanged(int value) {
    if (!TableEntry(*this, startPos, value) || !TableEntry(*this, toPos, value)) co_return;
    do {
        co_await Travel(startPos.at(value), toPos.at(value));
    } while (loop);
}

Routine IndexBindingObservableMove::Travel(Vec3 from, Vec3 to) {
    // `delayActive` counts only together with `delayIn`: with 0.5 and 0 there is no wait here.
    if (active && delayIn > 0) {
        Marker().SetActive(false);
        co_await Seconds(delayActive);
    }
    Marker().SetLocalPosition(from);
    Marker().SetActive(true);
    co_await Seconds(delayIn);

    const auto step = [&](float share) { Marker().SetLocalPosition(Lerp(from, to, curve.Evaluate(share))); };
    if (timeMove <= 0) step(1);
    co_await TimedLoop(timeMove, FirstStep::Now, step);

    co_await Seconds(delayOut);
    // Hiding its own node would disable the binding and so end this routine.
    if (active) Marker().SetActive(false);
    co_await Seconds(delayAfterOut);
}

void IndexBindingScriptPaging::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    // The page starts at 0, so a first value of 0 moves nothing.
    if (computedValue == page_ || !IsPresent(rectTransform)) return;
    page_ = computedValue;
    // Pages lie to the right, so page 2 at a width of 300 puts the row at -600.
    const float x = -static_cast<float>(page_) * (size.value ? size.value2 : ScreenRoot().CanvasSize().x);
    if (!GetNode().ActiveInHierarchy()) return JumpTo(x);

    slide_.Dispose();
    slide_ = Tweens::AnchoredMoveX(rectTransform, x, duration);
    if (soundOnChanged != 0) ShortHand::PlaySound(soundOnChanged);
}

void IndexBindingScriptPaging::OnDisable() {
    page_ = 0;
    if (rectTransform) JumpTo(0);
}

void IndexBindingScriptPaging::JumpTo(float x) {
    // A tween still running would write over the new position.
    slide_.Dispose();
    rectTransform->SetAnchoredPosition({x, rectTransform->AnchoredPosition().y});
}

void IndexBindingScriptPaging::LoadComponent() {
    if (!rectTransform) rectTransform = GetNode();
}

}  // namespace Orvik
