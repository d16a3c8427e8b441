/*
 * Runs pooled effects: renting one restarts its parts, sound, vibration and animations, and a
 * timer can hand it back. Delayed work is tied to the current rent, so that it does not carry over
 * into the next.
 */
#include "core/pools/effect_view.h"

#include "animation/timing/activation_animators.h"
#include "binding/core/index_binding_script.h"
#include "core/audio/short_hand.h"
#include "core/kernel/kernel.h"

namespace Orvik {

ENGINE_REGISTER(ParameterOnRentPoolItem, EffectView);

void ParameterOnRentPoolItem::OnRent() {
    PoolItem::OnRent();
    // The nodes start each rent inactive, whatever the last use left on.
    ForEachPresent(enableOnRent, [](Node& node) { node.SetActive(false); });
}

void EffectView::OnEnable() {
    if (Kernel::IsLoaded()) ShortHand::PlaySound(soundEnum, playSoundAfter);
}

void EffectView::OnRent() {
    ParameterOnRentPoolItem::OnRent();
    OrvikVibration::Vibration(timeVibrateAndroid);
    ForEachPresent(delayActives, [this](RxAnimatorActivate& part) {
        part.Deactivate();
        // The delay is drawn once and serves both the test and the timer; with none, the part
        // starts at once.
        if (const float delay = part.RandomDelay(); delay > 0) {
            part.After(delay, [&part] { part.Activate(); }).AddTo(UntilReturned());
        } else {
            part.Activate();
        }
    });
    // With 0 or less the effect does not return by itself.
    if (destroyAfter > 0) After(destroyAfter, [this] { Return(); }).AddTo(UntilReturned());
    ForEachPresent(animationScripts, &BaseRxAnimator::Animator_InThenOut);
}

void EffectView::Return() {
    ParameterOnRentPoolItem::Return();
    ForEachPresent(delayActives, &BaseRxAnimator::Deactivate);
}

void EffectView::SetIndex(int index) {
    OrvikExtensions::OnChanged(indexBindings, index);
    lastIndex = index;
}

void EffectView::SetIndex2(int index) { OrvikExtensions::OnChanged(indexBindings2, index); }

void EffectView::BindToTransform(const Ref<Node>& tf) {
    const auto follow = [this, tf] {
        // Checked on each frame: once the target is gone, the effect stays at its last position.
        if (tf) GetNode().SetPosition(tf->Position());
    };
    EveryFrame().Subscribe(follow).AddTo(UntilDisabled());
}

void EffectView::TestRentSetIndex(int i) {
    // Drops the timers of an earlier test first, or its return timer could end this one early.
    UntilReturned().Clear();
    GetNode().SetActive(true);
    OnRent();
    SetIndex(i);
}

}  // namespace Orvik
