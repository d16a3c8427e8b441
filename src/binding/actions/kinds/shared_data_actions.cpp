/*
 * Copies indexes, configured values, input items or a product into slots of the shared
 * blackboards, where other code can read them. Slots are written one by one, so when a bad slot or
 * position throws, the earlier writes stay.
 */
#include "binding/actions/kinds/shared_data_actions.h"

#include "foundation/scene/cycle_guard.h"

namespace Orvik {

ENGINE_REGISTER(ActionScriptSetSharedData, ActionScriptUpdateSharedData, ActionScriptHardUpdateArraySharedData,
                ActionScriptUpdateSharedProductAmount);

void ActionScriptSetSharedData::StartAction(int index) {
    BaseActionScript::StartAction(index);
    SharedData().at(change) = index;
}

void ActionScriptSetSharedData::DoAction() {
    BaseActionScript::DoAction();
    // Pairs are applied in order, so the last one wins when a slot is listed twice.
    for (const auto& [slot, value] : defaultSet) SharedData().at(slot) = value;
}

void ActionScriptUpdateSharedData::StartAction(int index) {
    BaseActionScriptInput::StartAction(index);
    if (type == UpdateType::UpdateAction0ByIndex) SharedData().at(setup.at(0).value) = index;
}

void ActionScriptUpdateSharedData::DoAction() {
    // In index mode nothing is written here, which keeps the first slot's index from being
    // replaced, and `invokeAfterSet` does not start.
    if (type != UpdateType::UpdateByRetrieverOrHardSet) return;
    const CycleGuard guard(depth_);
    // Setup {4, 7}, {6, 9} without an input puts 7 in slot 4 and 9 in slot 6. With one, they get
    // its items 0 and 1.
    for (int i = 0; i < Count(setup); ++i) SharedData().at(setup[i].value) = input ? input->Item(i) : setup[i].value2;
    BaseActionScriptListExtensions::StartAction(invokeAfterSet);
}

void ActionScriptHardUpdateArraySharedData::StartAction(const std::vector<int>& values) {
    for (const auto& [slot, position] : setup) SharedData().at(slot) = values.at(position);
}

void ActionScriptUpdateSharedProductAmount::StartAction() {
    BaseActionScriptInput::StartAction();
    SharedObject().at(key) = toUpdate.Clone(input ? input->Value() : Value());
}

}  // namespace Orvik
