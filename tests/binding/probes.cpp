/*
 * Registers the probes, so that scene data can name them, and defines their two longer methods.
 */
#include "binding/probes.h"

namespace Orvik {

ENGINE_REGISTER(IndexProbe, ToggleProbe, ActionProbe);

void IndexProbe::OnValueChanged(int computedValue) {
    // The base handles the value before it is noted.
    IndexBindingScript::OnValueChanged(computedValue);
    seen.push_back(computedValue);
}

void ProbeTest::ShowAgain(const Ref<Node>& node) {
    node->SetActive(false);
    node->SetActive(true);
}

}  // namespace Orvik
