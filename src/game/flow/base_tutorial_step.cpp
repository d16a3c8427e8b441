/*
 * Registers the two tutorial types named below with the engine.
 */
#include "game/flow/base_tutorial_step.h"

namespace Orvik {

ENGINE_REGISTER(ParameterTutorialMiniAction, BaseTutorialStep);

}  // namespace Orvik
