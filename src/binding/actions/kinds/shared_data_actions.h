#pragma once

#include "binding/actions/input_action_scripts.h"

/// Actions that write to the blackboards of `BaseFrameworkView`. A slot that does not exist raises `std::out_of_range`.

namespace Orvik {

class ActionScriptSetSharedData : public BaseActionScript {
public:
    /// Slots and their values.
    std::vector<IntInt> defaultSet;
    /// The slot that an indexed start writes its index to.
    int change = 0;

    using BaseActionScript::StartAction;
    void StartAction(int index) override;
    void DoAction() override;

    ENGINE_TYPE(ActionScriptSetSharedData, BaseActionScript, (defaultSet, change))
};

/// It plays no sound.
class ActionScriptUpdateSharedData : public BaseActionScriptInput {
public:
    /// Every slot gets the input's value at its position, or the first slot gets the index of an indexed start.
    ENGINE_NESTED_ENUM(UpdateType, UpdateByRetrieverOrHardSet, UpdateAction0ByIndex);

    /// Slots, and the values that they get when there is no input.
    std::vector<IntInt> setup;
    ActionScripts invokeAfterSet;
    UpdateType type = UpdateType::UpdateByRetrieverOrHardSet;

    using BaseActionScriptInput::StartAction;
    void StartAction(int index) override;
    void DoAction() override;

private:
    int depth_ = 0;

    ENGINE_TYPE(ActionScriptUpdateSharedData, BaseActionScriptInput, (setup, invokeAfterSet, type))
};

/// Spreads the values that it is started with over slots.
class ActionScriptHardUpdateArraySharedData : public BaseBaseActionScript {
public:
    /// Slots, and the position of the value that each gets.
    std::vector<IntInt> setup;

    using BaseBaseActionScript::StartAction;
    void StartAction(const std::vector<int>& values) override;

    ENGINE_TYPE(ActionScriptHardUpdateArraySharedData, BaseBaseActionScript, (setup))
};

/// Shares a product whose amount is the input's value, without waiting for the start's delay.
class ActionScriptUpdateSharedProductAmount : public BaseActionScriptInput {
public:
    /// A slot of `SharedObject`.
    int key = 0;
    Product toUpdate;

    using BaseActionScriptInput::StartAction;
    void StartAction() override;

    ENGINE_TYPE(ActionScriptUpdateSharedProductAmount, BaseActionScriptInput, (key, toUpdate))
};

}  // namespace Orvik
