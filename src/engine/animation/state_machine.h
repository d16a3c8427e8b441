#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/component.h"
#include "engine/scene/scene_event.h"

namespace Engine {

/// Named states that named triggers lead between. A state shows itself through its scene event, which may start an
/// animation or swap a sprite. Each time the machine is enabled it starts in the first state.
class StateMachine : public Component {
public:
    struct State {
        std::string name;
        SceneEvent onEnter;
        /// If given, the state that follows by itself after `seconds` of game time.
        std::string next;
        float seconds = 0;

        ENGINE_RECORD(State, (name, onEnter, next, seconds))
    };

    struct Transition {
        std::string trigger;
        std::string to;
        /// Any state when empty.
        std::string from;

        ENGINE_RECORD(Transition, (trigger, to, from))
    };

    std::vector<State> states;
    /// Each update takes the first that leaves the current state and whose trigger is set.
    std::vector<Transition> transitions;

    /// The trigger stays set until a transition uses it up. An unknown one is logged.
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    void ResetAllTriggers() { setTriggers_.clear(); }
    bool IsTriggerSet(std::string_view trigger) const;

    /// Empty until it is first enabled.
    const std::string& CurrentState() const { return current_; }

    ENGINE_TYPE(StateMachine, Component, (states, transitions))

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { ResetAllTriggers(); }

private:
    const State* StateNamed(std::string_view name) const;
    void Enter(std::string name);

    std::vector<std::string> setTriggers_;
    std::string current_;
    float secondsInState_ = 0;
};

}  // namespace Engine
