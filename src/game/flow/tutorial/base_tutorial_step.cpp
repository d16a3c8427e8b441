/*
 * Registers the tutorial step types with the engine and does nothing else.
 */
#include "game/flow/tutorial/base_tutorial_step.h"

namespace Orvik {

ENGINE_REGISTER(ParameterTutorialMiniAction, BaseTutorialStep);

}  // namespace Orvik
