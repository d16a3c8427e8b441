#pragma once

#include "foundation/records/array_records.h"
#include "foundation/records/value_records.h"

namespace Engine {
class StateMachine;
}

namespace Orvik {

/// The variants of one thing that a character can do.
struct MyAnimatorTrigger {
    int trigger = 0;
    std::vector<std::string> triggerNames{"idle"};
    float randomTime = 1;

    int TriggerEnum() const { return trigger; }
    int Count() const { return Engine::Count(triggerNames); }
    const std::string& GetTriggerName(int i) const { return triggerNames.at(i); }
    void SetTriggerNames(std::vector<std::string> names) { triggerNames = std::move(names); }

    ENGINE_RECORD(MyAnimatorTrigger, (trigger, triggerNames, randomTime))
};

struct MyAnimatorSequenceAction {
    int trigger = 0;
    Point2Float randomDelayStart;
    /// The variants to draw from, each with the seconds for which it is held.
    std::vector<IntFloat> randomIndex{{0, 1}};
    /// For each of those, the actions that may follow. Without any the sequence ends.
    std::vector<ArrayInt> randomNextAction{ArrayInt()};

    ENGINE_RECORD(MyAnimatorSequenceAction, (trigger, randomDelayStart, randomIndex, randomNextAction))
};

struct MyAnimatorSequence {
    int startActionIndex = 0;
    std::vector<MyAnimatorSequenceAction> actions;

    bool ValidateNextAction() const;

    ENGINE_RECORD(MyAnimatorSequence, (startActionIndex, actions))
};

/// A trigger, and those that follow it, each with the wait before it.
struct AnimSequenceAction {
    int action = 0;
    std::vector<IntFloat> nextActions;

    ENGINE_RECORD(AnimSequenceAction, (action, nextActions))
};

/// Sets a character's triggers by number. One sequence or chain runs at a time, in game time, until the state machine
/// is disabled. Without `force`, the variant that was set last is not set again.
class CharacterAnimatorController {
public:
    std::vector<MyAnimatorTrigger> triggers;
    std::vector<MyAnimatorSequence> sequences;

    CharacterAnimatorController() = default;
    CharacterAnimatorController(CharacterAnimatorController&&) = delete;

    void Init(const Ref<StateMachine>& animator) { inject_ = animator; }
    /// The trigger and its variant.
    Vec2Int LastAnim() const { return lastAnim_; }

    void TriggerAnimator(int triggerEnum, int index, bool force);
    /// The first variant, which also ends a sequence.
    void TriggerAnimator(int triggerEnum, bool force);
    void TriggerAnimatorRandom(int triggerEnum, int from, bool force);
    void TriggerAnimatorRandom(const AnimSequenceAction& action, bool force);
    void StartSequences(int sequence);
    void ResetAllTrigger();
    void ResetTrigger(int triggerEnum);

private:
    static constexpr Vec2Int kNone{-1};

    bool HasAnimator() const;
    /// Logs one that is missing.
    const MyAnimatorTrigger* Find(int triggerEnum) const;
    void Run(Routine routine);
    Routine PlayChain(AnimSequenceAction chain, bool force);
    Routine PlaySequence(MyAnimatorSequence sequence);

    Vec2Int lastAnim_ = kNone;
    Ref<StateMachine> inject_;
    SubscriptionGroup running_;

    ENGINE_RECORD(CharacterAnimatorController, (triggers, sequences))
};

}  // namespace Orvik
