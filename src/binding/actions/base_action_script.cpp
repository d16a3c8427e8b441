/*
 * Gives actions their automatic start, delay and sound. The plain and indexed starts meet in
 * `StartAction()`, which calls `DoAction` at once or after the delay.
 */
#include "binding/actions/base_action_script.h"

#include "core/audio/short_hand.h"

namespace Orvik {

ENGINE_REGISTER(BaseBaseActionScript, IntFloatScript, BaseActionScript);
ENGINE_REGISTER_METHODS(BaseBaseActionScript, DoAction, Prepare, StartWithDelay) &&
    RegisterMethod<BaseBaseActionScript>(
        "StartAction", static_cast<void (BaseBaseActionScript::*)()>(&BaseBaseActionScript::StartAction));

void BaseActionScript::Register() {
    if (delayAction > 0) Log::Error("update this delay");
    if (!delayInput.value3) return;
    delayScript_ = delayInput.value3->GetComponent<IDelayScript>();
    if (!delayScript_) Log::Error("it is not IDelayScript");
}

void BaseActionScript::OnCreated() {
    if (applyWhen == AutoApplyWhen::Create) StartAction();
}

void BaseActionScript::OnEnable() {
    if (applyWhen == AutoApplyWhen::Enable) StartAction();
}

float BaseActionScript::Delay() {
    // `Register` looks up the delay source, so it has to run before the first delay is computed.
    CheckRegister();
    // The two parts add up: a source answering 0.5 and a `value2` of 0.2 give 0.7 seconds.
    return (delayScript_ ? delayScript_->GetDelay(delayInput.value) : 0) + delayInput.value2;
}

void BaseActionScript::StartAction() {
    if (Delay() > 0) {
        After(Delay(), [this] { DoAction(); });
    } else {
        DoAction();
    }
}

void BaseActionScript::StartAction(int index) {
    // Stored first because `DoAction` takes no argument. Another indexed start during the delay
    // replaces it.
    setIndex = index;
    StartAction();
}

void BaseActionScript::DoAction() {
    if (actionScriptSound != 0) ShortHand::PlaySound(actionScriptSound);
}

}  // namespace Orvik
