#pragma once

#include "binding/core/base_binding_action.h"
#include "foundation/collections/present_entries.h"
#include "foundation/records/value_records.h"

namespace Orvik {

class BaseRxAnimator;
class ToggleScript;

using Toggles = std::vector<Ref<ToggleScript>>;

/// A binding of true or false. A kind implements `Trigger`.
class ToggleScript : public BaseBindingAction {
public:
    /// Everything but `Trigger` still happens.
    bool disable = false;
    /// Played when a push comes to true after `reverse`.
    std::vector<IntFloat> sounds;
    /// Started when true is pushed.
    std::vector<Ref<BaseRxAnimator>> whenStartInAnimations;
    /// Pushed the same value, before `reverse`.
    Toggles others;
    bool reverse = false;
    /// Asks a kind to jump to its end state without animating.
    bool custom = false;

    /// The last value pushed.
    bool CurrentValue() const { return currentValue_; }

    void OnChanged(bool value) { Push(value, true); }
    void OnChanged(int value) { Push(value != 0, false); }
    void OnChanged(bool value, bool isCustom);
    void ToggleOn() { OnChanged(true); }
    void ToggleOff() { OnChanged(false); }
    void OnShow(bool overwritten) override;

    // Editing aids, which nothing calls during play.
    virtual void LoadComponent() {}
    virtual void Reset() { LoadComponent(); }
    virtual void LoadOn() {}
    virtual void LoadOff() {}
    void LoadOther();

protected:
    virtual void Trigger(bool value) = 0;
    void SetCurrentValue(bool value) { currentValue_ = value; }

private:
    void Push(bool value, bool logsMissingAnimators);

    /// What `OnShow` replays.
    bool toggle_ = false;
    bool overwritten_ = false;
    bool currentValue_ = false;
    int depth_ = 0;

    ENGINE_TYPE(ToggleScript, BaseBindingAction,
                (disable, sounds, toggle_, whenStartInAnimations, others, reverse, custom))
};

namespace OrvikExtensions {

template <std::derived_from<ToggleScript> Toggle>
void OnChanged(const std::vector<Ref<Toggle>>& toggles, bool value) {
    ForEachPresent(toggles, [value](ToggleScript& toggle) { toggle.OnChanged(value); }, "toggle is null");
}

/// Names the caller in the log line of a missing entry.
void OnChanged(const Toggles& toggles, bool value, const Node& callFrom);
void OnChangedInt(const Toggles& toggles, int value);

}  // namespace OrvikExtensions
}  // namespace Orvik
