/*
 * Registers the behaviour types with the engine, and StartAction as a method of two of them.
 */
#include "binding/kinds/behaviour_scripts.h"

namespace Orvik {

ENGINE_REGISTER(BehaviourScriptBase, BehaviourScriptBaseToggle, SelectItemView);
ENGINE_REGISTER_METHODS(BehaviourScriptBase, StartAction);
ENGINE_REGISTER_METHODS(BehaviourScriptBaseToggle, StartAction);

}  // namespace Orvik
