/*
 * Moves between named states by trigger or by elapsed time. SetTrigger() only records a name;
 * OnUpdate() follows at most one transition a frame, and without one it runs the clock that leads
 * a state to its `next`. Enter() alone changes the current state, and restarts that clock.
 */
#include "engine/animation/state_machine.h"

#include <algorithm>

#include "engine/object/log.h"
#include "engine/reflect/register.h"

namespace Engine {

ENGINE_REGISTER(StateMachine, StateMachine::State, StateMachine::Transition);
ENGINE_REGISTER_METHODS(StateMachine, SetTrigger, ResetTrigger, ResetAllTriggers);

void StateMachine::SetTrigger(const std::string& trigger) {
    if (std::ranges::find(transitions, trigger, &Transition::trigger) == transitions.end()) {
        Log::Warning(Describe() + " has no trigger \"" + trigger + '"');
    } else if (!IsTriggerSet(trigger)) {
        setTriggers_.push_back(trigger);
    }
}

void StateMachine::ResetTrigger(const std::string& trigger) { std::erase(setTriggers_, trigger); }

bool StateMachine::IsTriggerSet(std::string_view trigger) const {
    return std::ranges::find(setTriggers_, trigger) != setTriggers_.end();
}

void StateMachine::OnEnable() {
    if (!states.empty()) Enter(states.front().name);
}

void StateMachine::OnUpdate() {
    for (const Transition& transition : transitions) {
        // A trigger that does not fit the current state stays set and waits for one that it fits.
        if (!IsTriggerSet(transition.trigger) || !(transition.from.empty() || transition.from == current_)) continue;
        // Used up before entering, so that onEnter can set the same trigger again without losing
        // it.
        ResetTrigger(transition.trigger);
        return Enter(transition.to);
    }

    secondsInState_ += Time::Delta();
    const State* state = StateNamed(current_);
    // Time beyond the limit is not carried over: with frames of 0.3 seconds, a state of 1 second
    // ends at 1.2 and the next starts from 0.
    if (state && !state->next.empty() && secondsInState_ >= state->seconds) Enter(state->next);
}

const StateMachine::State* StateMachine::StateNamed(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? nullptr : &*found;
}

void StateMachine::Enter(std::string name) {
    current_ = std::move(name);
    secondsInState_ = 0;
    if (const State* state = StateNamed(current_)) {
        state->onEnter.Invoke();
    } else {
        // The unknown name stays current, so only a transition from that name or from any state
        // leads out.
        Log::Error(Describe() + " has no state \"" + current_ + '"');
    }
}

}  // namespace Engine
