#include "foundation/records/value_records.h"

namespace Orvik {

ENGINE_REGISTER(IntFloat, IntFloatFloat, IntBool, IntString, IntTransform, IntBoolGameObject, BoolBool, BoolFloat,
                Bool3, StringIntFloatFloat, StringOnOff, IntOnOff, FloatOnOff, Point2Float, Point3Float, ListVector3);

}  // namespace Orvik
