/*
 * Sets state machine triggers at timed moments. One kind fires a trigger between two waits,
 * another loops over its entries, picking the next one and waiting that entry's own random time,
 * and a script sets one trigger at once and a second after a delay.
 */
#include "animation/characters/trigger_animators.h"

#include "engine/animation/state_machine.h"
#include "foundation/collections/list_helpers.h"
#include "foundation/numbers/bits_and_digits.h"

namespace Orvik {

ENGINE_REGISTER(RxAnimatorTrigger, RxRandomAnimationIdle, DelayAnimationScript);
ENGINE_REGISTER_METHODS(DelayAnimationScript, SetDelay);

Routine RxAnimatorTrigger::Fire(float delay, std::string key, float time) {
    co_await Seconds(delay);
    if (IsPresent(animator)) animator->SetTrigger(key);
    co_await Seconds(time);
}

Routine RxRandomAnimationIdle::ThisDoAnimate_In() {
    if (!IsPresent(animator)) co_return;
    animator->ResetAllTriggers();
    // The step comes before the first trigger, so three entries in Sequence play as 1, 2, 0. An
    // empty list ends the routine.
    for (int current = 0; !triggers.empty();) {
        current = EntryAfter(current);
        co_await Seconds(triggers.at(current).GetRandom());
        animator->SetTrigger(triggers.at(current).valueStr);
    }
}

int RxRandomAnimationIdle::EntryAfter(int current) const {
    if (randomType == RandomType::RandomIndex) return Random::Range(0, Count(triggers));
    if (randomType == RandomType::Sequence) return SafeModulo(current + 1, Count(triggers));

    std::vector<int> allowed = OrvikExtensions::GetListFromFlag(triggers.at(current).valueInt);
    // Bits beyond the list are dropped: with three entries, flags 0, 2 and 5 leave 0 and 2.
    std::erase_if(allowed, [this](int entry) { return !HasIndex(triggers, entry); });
    return allowed.empty() ? current : MyArrayExtensions::TakeRandom(allowed);
}

void DelayAnimationScript::SetDelay(float delay) {
    SetTrigger(startTrigger);
    After(delay, [this] { SetTrigger(afterDelayTrigger); });
}

void DelayAnimationScript::SetTrigger(const std::string& trigger) {
    ForEachPresent(animators, [&](StateMachine& animator) { animator.SetTrigger(trigger); });
}

}  // namespace Orvik
