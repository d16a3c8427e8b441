/*
 * Registers the bindings record, with the headers of the types its references point to.
 */
#include "game/flow/game_controller_binding.h"

#include "animation/core/base_rx_animator.h"
#include "binding/actions/base_action_script.h"
#include "binding/actions/check_views.h"
#include "binding/core/index_binding_script.h"

namespace Orvik {

ENGINE_REGISTER(GameControllerBinding);

}  // namespace Orvik
