/*
 * Fires an animator's triggers by number and variant: singly, as a timed chain, or as a sequence
 * whose actions draw their successors. Chains and sequences are routines held in running_, so a
 * new one ends the old, as does the TriggerAnimator without an index. lastAnim_ remembers the last
 * trigger and variant set through TriggerAnimator, so that a repeat is dropped unless forced.
 * Sequences set triggers on inject_ directly and bypass that memory.
 */
#include "animation/characters/character_animator_controller.h"

#include "animation/core/timed_loop.h"
#include "engine/animation/state_machine.h"
#include "foundation/collections/list_helpers.h"
#include "foundation/collections/present_entries.h"

namespace Orvik {

ENGINE_REGISTER(MyAnimatorTrigger, MyAnimatorSequenceAction, MyAnimatorSequence, AnimSequenceAction,
                CharacterAnimatorController);

bool MyAnimatorSequence::ValidateNextAction() const {
    for (const MyAnimatorSequenceAction& action : actions) {
        for (const ArrayInt& candidates : action.randomNextAction) {
            // An empty list passes, as it ends the sequence.
            if (!std::ranges::all_of(candidates.values, [this](int next) { return HasIndex(actions, next); }))
                return false;
        }
    }
    return true;
}

bool CharacterAnimatorController::HasAnimator() const { return IsPresent(inject_, "animator null"); }

const MyAnimatorTrigger* CharacterAnimatorController::Find(int triggerEnum) const {
    const auto found = std::ranges::find(triggers, triggerEnum, &MyAnimatorTrigger::trigger);
    if (found != triggers.end()) return &*found;
    Log::Error(fmt::format("not found trigger {}", triggerEnum));
    return nullptr;
}

void CharacterAnimatorController::TriggerAnimator(int triggerEnum, int index, bool force) {
    const Vec2Int wanted(triggerEnum, index);
    if ((!force && wanted == lastAnim_) || !HasAnimator()) return;
    if (const MyAnimatorTrigger* trigger = Find(triggerEnum)) {
        inject_->SetTrigger(trigger->GetTriggerName(index));
        // Recorded only once the trigger was found, so a failed request can be repeated.
        lastAnim_ = wanted;
    }
}

void CharacterAnimatorController::TriggerAnimator(int triggerEnum, bool force) {
    running_.Clear();
    TriggerAnimator(triggerEnum, 0, force);
}

void CharacterAnimatorController::TriggerAnimatorRandom(int triggerEnum, int /*from*/, bool force) {
    if (const MyAnimatorTrigger* trigger = Find(triggerEnum)) {
        // Must reach the overload with an index, since the other clears running_ and would end the
        // chain that calls this.
        TriggerAnimator(triggerEnum, Random::Range(0, trigger->Count()), force);
    }
}

void CharacterAnimatorController::TriggerAnimatorRandom(const AnimSequenceAction& action, bool force) {
    Run(PlayChain(action, force));
}

void CharacterAnimatorController::StartSequences(int sequence) {
    // The sequence does not update lastAnim_, so an old value would make a later TriggerAnimator
    // look like a repeat.
    lastAnim_ = kNone;
    Run(PlaySequence(sequences.at(sequence)));
}

void CharacterAnimatorController::ResetAllTrigger() {
    lastAnim_ = kNone;
    if (HasAnimator()) inject_->ResetAllTriggers();
}

void CharacterAnimatorController::ResetTrigger(int triggerEnum) {
    const MyAnimatorTrigger* trigger = HasAnimator() ? Find(triggerEnum) : nullptr;
    if (!trigger) return;
    for (const std::string& name : trigger->triggerNames) inject_->ResetTrigger(name);
}

void CharacterAnimatorController::Run(Routine routine) {
    running_.Clear();
    if (HasAnimator()) inject_->StartRoutine(std::move(routine)).AddTo(running_);
}

Routine CharacterAnimatorController::PlayChain(AnimSequenceAction chain, bool force) {
    TriggerAnimatorRandom(chain.action, 0, force);
    for (const IntFloat& next : chain.nextActions) {
        co_await Seconds(next.value2);
        TriggerAnimatorRandom(next.value, 0, force);
    }
}

// Takes the sequence by value, so the routine has a copy of its own across its waits.
Routine CharacterAnimatorController::PlaySequence(MyAnimatorSequence sequence) {
    int withoutWait = 0;
    for (int current = sequence.startActionIndex;;) {
        const auto firstFrame = Time::FrameCount();
        const MyAnimatorSequenceAction& action = sequence.actions.at(current);
        co_await WaitIfPositive(action.randomDelayStart.GetRandom());

        // One draw picks both the variant and the list of successors, so randomNextAction needs an
        // entry for each of randomIndex.
        const int drawn = Random::Range(0, Count(action.randomIndex));
        const IntFloat variant = action.randomIndex.at(drawn);
        if (const MyAnimatorTrigger* trigger = Find(action.trigger))
            inject_->SetTrigger(trigger->GetTriggerName(variant.value));
        co_await WaitIfPositive(variant.value2);

        const std::vector<int>& candidates = action.randomNextAction.at(drawn).values;
        if (candidates.empty()) break;
        current = MyArrayExtensions::TakeRandom(candidates);

        // Actions that never wait may lead round in a circle.
        withoutWait = Time::FrameCount() == firstFrame ? withoutWait + 1 : 0;
        // With three actions, a third in a row within one frame may have closed the circle, so the
        // routine gives up the frame. The count is not reset here, so each further action costs a
        // frame until one waits. A straight chain ends at its empty list before it gets this far.
        if (withoutWait >= Count(sequence.actions)) co_await NextFrame();
    }
}

}  // namespace Orvik
