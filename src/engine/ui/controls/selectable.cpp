/*
 * Works out how far a control looks pressed from the time since its press or release. The pointer
 * events only note that moment in `changedAt_`; `ShownScale` and `ShownTint` derive the look from
 * it through `Depth` whenever they are asked.
 */
#include "engine/ui/controls/selectable.h"

#include "engine/ui/canvas.h"

namespace Engine {

ENGINE_REGISTER(Selectable);

namespace {

constexpr float kPressSeconds = 0.05f;
constexpr float kReleaseSeconds = 0.14f;

}  // namespace

bool Selectable::IsInteractable() const {
    const auto locks = [](const Ref<CanvasGroup>& group) { return group->Enabled() && !group->interactable; };
    return interactable && std::ranges::none_of(GetNode().GetComponentsInParent<CanvasGroup>(), locks);
}

float Selectable::ShownScale() const { return Lerp(1.0f, pressedScale, Depth()); }

Color Selectable::ShownTint() const { return interactable ? Lerp(Color::White, pressedTint, Depth()) : disabledTint; }

void Selectable::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    // Dated one frame back, so that the press already shows in the frame in which it arrives.
    changedAt_ = Time::RealNow() - Time::RealDelta();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    if (std::exchange(pressed_, false)) changedAt_ = Time::RealNow();
}

void Selectable::OnDisable() {
    pressed_ = false;
    changedAt_.reset();
}

float Selectable::Depth() const {
    if (!changedAt_) return 0;
    const float elapsed = Time::RealNow() - *changedAt_;
    if (pressed_) return TimeFraction(elapsed, kPressSeconds);
    // The release always starts from full depth, so that the shortest tap is seen too.
    const float left = 1 - TimeFraction(elapsed, kReleaseSeconds);
    // Squared, so the release starts fast and ends softly: halfway, at 0.07 s, a quarter of the
    // depth is left.
    return left * left;
}

}  // namespace Engine
