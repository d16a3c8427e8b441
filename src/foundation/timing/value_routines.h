#pragma once

#include "animation/tweens/rx_tween_enumerator_data.h"
#include "foundation/prelude.h"

namespace Orvik {

using FloatCallback = std::function<void(float)>;

/// Routines that report a changing number once a frame, in game time. They run once somebody starts them.
namespace OrvikExtensions {

/// Reports 0, the elapsed fraction (whose last may exceed 1), and then 1. The 0 comes before the delay with
/// `invokeZeroOnStart`, else after it.
Routine TimeTweenEnumerator(float time, float delay, FloatCallback onChange, bool invokeZeroOnStart = false);
Completion TimeTweenObservable(float time, float delay, FloatCallback onChange, bool invokeZeroOnStart = false);

/// The first report is already a frame on from `from` and the last is `to`. A `time` of 0 reports nothing.
Routine IEDoValue(float from, float to, float time, FloatCallback onUpdate, float delay = 0);
Routine IEDoValue(float from, float to, float time, FloatCallback onUpdate, Curve curve, float delay = 0);

/// Endless: `onUpdate` gets a saw-tooth and `onUpdateYoYo` a value that goes back and forth.
Routine IeDoValueLoopYoYo(float from, float to, float moveTime, FloatCallback onUpdate, FloatCallback onUpdateYoYo);
Routine IeDoValueLoopYoYo(float from, float to, float moveTime, FloatCallback onUpdateYoYo);

/// Moves along the legs one after another, at z = 0. An easing that overshoots is cut off at the ends of its leg.
Routine RxTweenPath(std::vector<RxTweenEnumeratorData> data);

/// The seconds that the straight way takes at `speed`.
float CalculateTime(Vec3 from, Vec3 to, float speed);

}  // namespace OrvikExtensions

namespace OrvikCoroutine {

/// One round trip, each way taking `time`, with a rest of `delay2` at the far end.
Routine IeLoopYoYo(float from, float to, float time, FloatCallback onUpdate, float delay = 0, float delay2 = 0);

}  // namespace OrvikCoroutine

}  // namespace Orvik
