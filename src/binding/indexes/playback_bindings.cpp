/*
 * Lets the value drive sounds, music, animators and progress displays. Each binding calls the base
 * method and then picks a table entry or walks its list. Most keep nothing between values, but the
 * replaying one remembers the last value to notice a change, and the progress one has its start
 * value shown before the first real value.
 */
#include "binding/indexes/playback_bindings.h"

#include "animation/core/base_rx_animator.h"
#include "binding/core/table_entries.h"
#include "core/audio/short_hand.h"
#include "engine/animation/state_machine.h"
#include "ui/progress/progress_script.h"

namespace Orvik {

namespace {

void SetIndexOf(const Animators& animators, int index) {
    ForEachPresent(animators, [index](BaseRxAnimator& animator) { animator.SetIndex(index); });
}

}  // namespace

ENGINE_REGISTER(IndexBindingPlaySound, IndexBindingMusicPlay, TriggerAnimationItem, IndexBindingTriggerAnimation,
                IndexBindingSetIndex, IndexBindingSetAnimatorIndex, IndexBindingTurnOffAnimator,
                IndexBindingTurnOffAnimator::TurnOnAnimationCondition, IndexBindingScriptRevokeAnim,
                IndexBindingTweenProgressScript, IndexBindingSkeletonSkinChange, IndexBindingSkeletonGraphicSkinChange,
                IndexBindingSkeletonSourceChange);

void IndexBindingPlaySound::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    // The pointer tells a missing entry from a stored 0.
    if (const int* sound = TableEntry(*this, sounds, computedValue)) ShortHand::PlaySound(*sound, delay);
}

void IndexBindingMusicPlay::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    // With three tracks, a value of 4 plays entry 1.
    if (const int* key = TableEntry(*this, music, SafeModulo(computedValue, Count(music)))) ShortHand::PlayMusic(*key);
}

void IndexBindingTriggerAnimation::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    for (const TriggerAnimationItem& item : items) {
        // The loop goes on after a match, so several items can share a value and each sets its
        // trigger.
        if (item.value == computedValue && IsPresent(animator)) animator->SetTrigger(item.name);
    }
}

void IndexBindingSetIndex::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    SetIndexOf(animators, computedValue);
}

void IndexBindingSetAnimatorIndex::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    SetIndexOf(anims, computedValue);
}

void IndexBindingTurnOffAnimator::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    for (const TurnOnAnimationCondition& entry : conditions) {
        ForEachPresent(entry.animators,
                       [&](BaseRxAnimator& animator) { animator.turnOff = computedValue < entry.condition; });
    }
}

void IndexBindingScriptRevokeAnim::OnValueChanged(int computedValue) {
    IndexBindingScript::OnValueChanged(computedValue);
    // With a `compareValue` of 2, going from 2 to 5 counts, but 5 to 6 or 2 to 2 does not.
    const bool leaves = previous_ == compareValue && computedValue != compareValue;
    if (condition == Condition::No || leaves) After(delay, [this] { Replay(); });
    // Stored after the comparison, which needs the value before this one.
    previous_ = computedValue;
}

void IndexBindingScriptRevokeAnim::Replay() const {
    ForEachPresent(animators, [](BaseRxAnimator& animator) {
        // Checked once the delay is over, so an animator hidden in the meantime is left out.
        if (animator.GetNode().ActiveInHierarchy()) animator.Animator_In();
    });
}

void IndexBindingTweenProgressScript::OnValueChanged(int computedValue) {
    // Or the start value would replace one that came while the node was still hidden.
    CheckRegister();
    IndexBindingScript::OnValueChanged(computedValue);
    // With three values, 9 shows the last and -1 the first. An empty table leaves the display as
    // it is.
    if (!values.empty()) Display(values[Clamp(computedValue, 0, Count(values) - 1)]);
}

void IndexBindingTweenProgressScript::Display(float value) const {
    ForEachPresent(progressScripts, [value](ProgressScript& display) { display.OnChanged(value); });
}

}  // namespace Orvik
