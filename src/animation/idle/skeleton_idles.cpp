/*
 * Registers the two idle settings types with the engine.
 */
#include "animation/idle/skeleton_idles.h"

namespace Orvik {

ENGINE_REGISTER(RxSkeletonRandomIdleMix, SkeletonRandomIdle);

}  // namespace Orvik
