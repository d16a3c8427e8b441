#pragma once

#include "binding/actions/action_interfaces.h"
#include "core/views/base_framework_view.h"
#include "foundation/collections/present_entries.h"
#include "foundation/records/int_records.h"

namespace Orvik {

/// A verb that scene data wires to a button, a popup or another action. A kind overrides `DoAction`, and those
/// overloads of `StartAction` whose argument it cares about.
class BaseBaseActionScript : public BaseFrameworkView, public IActionScript {
public:
    /// Set by kinds that run over time, so that a caller can pick a free one.
    bool IsBusy() const { return isBusy_; }
    void SetIsBusy(bool busy) { isBusy_ = busy; }

    void StartAction() override { DoAction(); }
    virtual void StartAction(int /*index*/) { DoAction(); }
    virtual void StartAction(bool /*value*/) { DoAction(); }
    virtual void StartAction(const std::vector<int>& /*values*/) { DoAction(); }
    virtual void StartAction(const IntInt& /*keyPair*/) { DoAction(); }
    virtual void StartAction(int /*value1*/, int /*value2*/) { DoAction(); }
    virtual void StartAction(const Product& /*product*/) { DoAction(); }
    /// Applies no delay, whatever its name says.
    virtual void StartWithDelay(int /*index*/) { DoAction(); }

    virtual void DoAction() {}
    /// Called by an owner before it starts a batch.
    virtual void Prepare() {}

private:
    bool isBusy_ = false;

    ENGINE_TYPE(BaseBaseActionScript, BaseFrameworkView, ())
};

using ActionScripts = std::vector<Ref<BaseBaseActionScript>>;

ENGINE_ENUM(AutoApplyWhen, None, Create, Enable);

struct IntFloatScript {
    int value = 0;
    float value2 = 0;
    Ref<Component> value3;

    ENGINE_RECORD(IntFloatScript, (value, value2, value3))
};

/// An action with a sound, a delay and an automatic start. Only the plain and the indexed start wait for the delay.
class BaseActionScript : public BaseBaseActionScript {
public:
    AutoApplyWhen applyWhen = AutoApplyWhen::None;
    int actionScriptSound = 0;
    /// The index of the last indexed start.
    int setIndex = -1;
    /// Obsolete: a positive value is reported and has no effect.
    float delayAction = 0;
    /// The index to ask a delay source for, fixed seconds, and a component on the source's node.
    IntFloatScript delayInput;

    using BaseBaseActionScript::StartAction;
    void StartAction() override;
    void StartAction(int index) override;
    /// Plays the sound; an override calls it first.
    void DoAction() override;

    /// In scaled seconds.
    virtual float Delay();

protected:
    void Register() override;
    void OnCreated() override;
    void OnEnable() override;

private:
    Ref<IDelayScript> delayScript_;

    ENGINE_TYPE(BaseActionScript, BaseBaseActionScript,
                (applyWhen, actionScriptSound, setIndex, delayAction, delayInput))
};

namespace BaseActionScriptListExtensions {

template <class Script>
void Prepare(const std::vector<Ref<Script>>& scripts) {
    ForEachPresent(scripts, &BaseBaseActionScript::Prepare);
}

/// With no argument, or with any that `BaseBaseActionScript::StartAction` takes.
template <class Script, class... Arguments>
void StartAction(const std::vector<Ref<Script>>& scripts, const Arguments&... arguments) {
    ForEachPresent(scripts, [&](BaseBaseActionScript& script) { script.StartAction(arguments...); });
}

}  // namespace BaseActionScriptListExtensions
}  // namespace Orvik
