/*
 * Holds only the engine registration of the tween record.
 */
#include "animation/tweens/animation_data.h"

namespace Orvik {

ENGINE_REGISTER(AnimationData);

}  // namespace Orvik
