/*
 * Gives actions a number or a product to work on. The number script keeps a copy of the values
 * last set and answers with the first, so a later change of the input shows only after DoAction or
 * Prepare. The product script passes its product to other scripts and to reward views.
 */
#include "binding/actions/input_action_scripts.h"

#include "economy/rewards/reward_view.h"
#include "foundation/scene/cycle_guard.h"

namespace Orvik {

ENGINE_REGISTER(BaseActionScriptInput, BaseActionScriptBoolean, BaseActionScriptProduct, BaseActionScriptTransform);

int BaseActionScriptInput::Value() const {
    if (!values_.empty()) return values_.front();
    return input ? input->Value() : defaultValue;
}

void BaseActionScriptInput::DoAction() {
    BaseActionScript::DoAction();
    // The qualified name keeps to this class's own Prepare, even if a derived class overrides it.
    BaseActionScriptInput::Prepare();
}

void BaseActionScriptInput::Prepare() {
    if (input) SetArrayInt(input->Values());
}

void BaseActionScriptProduct::DoAction() {
    BaseActionScript::DoAction();
    if (const std::optional<Orvik::Product> product = Product()) {
        StartAction(*product);
    } else {
        Log::Error(Describe() + " has no product");
    }
}

void BaseActionScriptProduct::StartAction(const Orvik::Product& product) {
    // The scripts in others pass the product on in the same way, so a ring of them would lead back
    // here.
    const CycleGuard guard(depth_);
    BaseActionScriptListExtensions::StartAction(others, product);
    ShowInAll(rewards, product);
}

}  // namespace Orvik
