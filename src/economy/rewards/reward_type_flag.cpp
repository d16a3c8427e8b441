/*
 * Registers RewardTypeFlag with the engine, outside the header that declares it.
 */
#include "economy/rewards/reward_type_flag.h"

namespace Orvik {

ENGINE_REGISTER_ENUMS(RewardTypeFlag);

}  // namespace Orvik
