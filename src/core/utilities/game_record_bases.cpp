/*
 * Registers the empty base records for game saves and board states.
 */
#include "core/utilities/game_record_bases.h"

namespace Orvik {

ENGINE_REGISTER(BaseCustomGameSave, BaseBoardState);

}  // namespace Orvik
