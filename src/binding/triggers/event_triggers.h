#pragma once

#include "binding/actions/base_action_script.h"
#include "binding/core/toggle_script.h"
#include "binding/values/int_retrievers.h"
#include "game/flow/game_events.h"

/// Components that push bindings when something is posted on the event bus.

namespace Orvik {

class IndexPropertySourceRetriever;

class ToggleEventTrigger : public BaseView {
public:
    /// It listens only with a key above 0.
    int key = 0;
    Toggles toggles;

protected:
    void Register() override;

    ENGINE_TYPE(ToggleEventTrigger, BaseView, (key, toggles))
};

/// Follows a link key, which a dialog turns on while it is open.
class ToggleLink : public BaseView {
public:
    Toggles others;
    bool setActiveThis = true;
    bool reverse = false;
    int toggleLink = 0;

protected:
    void OnKernelLoaded() override;

private:
    void Switch(bool on);

    ENGINE_TYPE(ToggleLink, BaseView, (others, setActiveThis, reverse, toggleLink))
};

class TriggerIndexOnEventBase : public BaseFrameworkView {
public:
    std::vector<GameMainEvent> onEvents;
    IndexBindings bindings;
    bool onlyWhenActiveInHierarchy = false;

    virtual int Value() const = 0;

protected:
    void Register() override;

private:
    void Trigger();

    ENGINE_TYPE(TriggerIndexOnEventBase, BaseFrameworkView, (onEvents, bindings, onlyWhenActiveInHierarchy))
};

class TriggerIndexOnEvent : public TriggerIndexOnEventBase {
public:
    Ref<IndexPropertySourceRetriever> source;
    /// Read when there is no `source`.
    IntRetrieverItem source2;

    int Value() const override;

    ENGINE_TYPE(TriggerIndexOnEvent, TriggerIndexOnEventBase, (source, source2))
};

/// Plays its lists when the game calls for the global effect `key`, but only while it is shown.
class TriggerOnGlobalGameEffect : public BaseFrameworkView {
public:
    int key = 0;
    std::vector<Ref<BaseRxAnimator>> animators;
    ActionScripts actions;
    Toggles toggles;

    void Trigger();
    /// Calls for the effect as the game would.
    void LogCustom() override;

protected:
    void OnKernelLoaded() override;

    ENGINE_TYPE(TriggerOnGlobalGameEffect, BaseFrameworkView, (key, animators, actions, toggles))
};

}  // namespace Orvik
