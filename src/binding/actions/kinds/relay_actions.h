#pragma once

#include "binding/actions/input_action_scripts.h"
#include "binding/core/index_binding_script.h"
#include "binding/core/toggle_script.h"
#include "binding/triggers/activator.h"

/// Actions that pass something on to bindings, nodes and other actions.

namespace Orvik {

class ActionScriptSetActive : public BaseActionScript {
public:
    bool active = false;
    std::vector<Ref<Node>> targets;
    Activator activator;

    void DoAction() override;

    ENGINE_TYPE(ActionScriptSetActive, BaseActionScript, (active, targets, activator))
};

/// Makes the calls of a scene event.
class ActionScriptPellarEvent : public BaseBaseActionScript {
public:
    SceneEvent pellarEvent;

    void DoAction() override;

private:
    int depth_ = 0;

    ENGINE_TYPE(ActionScriptPellarEvent, BaseBaseActionScript, (pellarEvent))
};

/// Starts other actions with its value as their index.
class ActionScriptSetIndexActionScript : public BaseActionScriptInput {
public:
    ActionScripts setIndexes;

    void DoAction() override;

private:
    int depth_ = 0;

    ENGINE_TYPE(ActionScriptSetIndexActionScript, BaseActionScriptInput, (setIndexes))
};

/// Pushes the index that it is started with, and remembers it so that arrows can step from there.
class ActionScriptInvokeIndexBindingScript : public BaseBaseActionScript {
public:
    ENGINE_NESTED_ENUM(InvokeIndexScriptType, OnChanged, OnChanged2);

    InvokeIndexScriptType type = InvokeIndexScriptType::OnChanged;
    IndexBindings scripts;
    /// An index, and whether disabling goes back to it.
    IntBool defaultOnStart{0, true};
    Reactive<int> current;

    using BaseBaseActionScript::StartAction;
    void StartAction(int index) override;
    void OnChangedAdd(int add) { StartAction(current.Value() + add); }

protected:
    void OnDisable() override;

    ENGINE_TYPE(ActionScriptInvokeIndexBindingScript, BaseBaseActionScript, (type, scripts, defaultOnStart, current))
};

/// Pushes one of the session's custom properties.
class ActionScriptSessionUpdateIndexScript : public BaseActionScript {
public:
    /// The slot of a type to push with the value, and whether to.
    IntBool type;
    /// The slot of the value.
    int value = 0;
    std::vector<Ref<IndexBindingScript>> updates;

    void DoAction() override;

    ENGINE_TYPE(ActionScriptSessionUpdateIndexScript, BaseActionScript, (type, value, updates))
};

ENGINE_ENUM(SourceDataEnum, PlayerData, DailyData, WeeklyData, SessionData, WaveData, GameController, RootView);

/// Tells whether one of the player's time windows is still open. No other source has any.
class ActionScriptCheckTimeTick : public BaseActionScript {
public:
    SourceDataEnum source = SourceDataEnum::PlayerData;
    int timeTickKey = 0;
    Toggles toggles;
    ActionScripts whenTrue;

    void DoAction() override;

private:
    int depth_ = 0;

    ENGINE_TYPE(ActionScriptCheckTimeTick, BaseActionScript, (source, timeTickKey, toggles, whenTrue))
};

}  // namespace Orvik
