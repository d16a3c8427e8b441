/*
 * Carries true or false through linked toggles: a push starts animations, plays sounds, triggers
 * the kind and then feeds the linked toggles. The pushed value travels on unchanged, so each
 * toggle applies its own `reverse`. A show replays the stored value, which the overload with
 * `isCustom` replaces once a show has passed `overwritten`.
 */
#include "binding/core/toggle_script.h"

#include "animation/core/base_rx_animator.h"
#include "core/audio/short_hand.h"
#include "foundation/scene/cycle_guard.h"

namespace Orvik {

ENGINE_REGISTER(ToggleScript);
ENGINE_REGISTER_METHODS(ToggleScript, ToggleOn, ToggleOff, CurrentValue) &&
    RegisterMethod<ToggleScript>("OnChanged", static_cast<void (ToggleScript::*)(bool)>(&ToggleScript::OnChanged));

void ToggleScript::Push(bool value, bool logsMissingAnimators) {
    const CycleGuard guard(depth_);
    currentValue_ = value;
    for (int i = 0; value && i < Count(whenStartInAnimations); ++i) {
        if (const auto& animator = whenStartInAnimations[i]) {
            animator->Animator_In();
        } else if (logsMissingAnimators) {
            Log::Info(Describe());
        }
    }

    // With `reverse` on, a push of true still starts the animations above, but plays no sound and
    // triggers false.
    const bool effective = value != reverse;
    if (effective) {
        for (const IntFloat& sound : sounds) ShortHand::PlaySound(sound.value, sound.value2);
    }
    if (!disable) Trigger(effective);
    ForEachPresent(others, [&](ToggleScript& other) { other.Push(value, logsMissingAnimators); }, "toggle is null");
}

void ToggleScript::OnChanged(bool value, bool isCustom) {
    if (overwritten_) toggle_ = value;
    // Set before the push so that `Trigger` already sees it. It keeps this value for later pushes
    // through the other overloads.
    custom = isCustom;
    OnChanged(value);
}

void ToggleScript::OnShow(bool overwritten) {
    overwritten_ = overwritten;
    OnChanged(toggle_);
}

void ToggleScript::LoadOther() {
    others = GetComponents<ToggleScript>();
    std::erase(others, Ref(this));
    // With the siblings' own links cleared, this toggle alone feeds them, and a push cannot come
    // back from them.
    for (const auto& other : others) other->others.clear();
}

void OrvikExtensions::OnChanged(const Toggles& toggles, bool value, const Node& callFrom) {
    for (int i = 0; i < Count(toggles); ++i) {
        if (toggles[i]) {
            toggles[i]->OnChanged(value);
        } else {
            Log::Error("toggle is null on " + callFrom.Path());
        }
    }
}

void OrvikExtensions::OnChangedInt(const Toggles& toggles, int value) {
    ForEachPresent(toggles, [value](ToggleScript& toggle) { toggle.OnChanged(value); }, "toggle is null");
}

}  // namespace Orvik
