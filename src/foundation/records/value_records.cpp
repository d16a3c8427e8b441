/*
 * Registers the small tuples and plays the sound that an `IntFloat` refers to, handing both of its
 * fields to `ShortHand`.
 */
#include "foundation/records/value_records.h"

#include "core/audio/short_hand.h"

namespace Orvik {

ENGINE_REGISTER(IntFloat, IntFloatFloat, IntBool, IntString, IntTransform, IntBoolGameObject, BoolBool, BoolFloat,
                Bool3, StringIntFloatFloat, StringOnOff, IntOnOff, FloatOnOff, Point2Float, Point3Float, ListVector3);

void IntFloat::PlaySound() const { ShortHand::PlaySound(value, value2); }

}  // namespace Orvik
