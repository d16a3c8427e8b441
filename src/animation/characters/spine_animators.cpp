/*
 * Registers the skeletal animation records and the animator kinds that carry them.
 */
#include "animation/characters/spine_animators.h"

#include "binding/sources/base_index_property_source.h"

namespace Orvik {

ENGINE_REGISTER(SpineSequence, SpineSequenceList, RxSpinePlay, RxSpinePlay2, RxIndexByRetrieverSpinePlay);

}  // namespace Orvik
