#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// Small animations and waits in game time. Each subscription runs one anew, and disposing it stops it where it is.
namespace MyIEnumeratorExtensions {

/// Reports `from` once the delay is over, a value in each frame, and at last exactly `to`. `speed` is in units a
/// second; a curve's output is kept within 0 and 1.
Completion IoValue(float from, float to, float speed, std::function<void(float)> onUpdate, float delay = 0);
Completion IoValue(float from, float to, float time, Curve curve, std::function<void(float)> onUpdate, float delay = 0);
Completion IoValue(Vec3 from, Vec3 to, float speed, std::function<void(Vec3)> onUpdate, float delay = 0);
Completion IoValue(Vec3 from, Vec3 to, float time, Curve curve, std::function<void(Vec3)> onUpdate, float delay = 0);

/// Adds `to` over `time`. What others add meanwhile is kept by the float form and overwritten by the integer one.
Completion DoValue(Reactive<float>& property, float to, float time, float delay = 0);
Completion DoValue(Reactive<int>& property, int to, float time, float delay = 0);

/// These act at once and finish a frame later.
Completion ToObservable(Action action);
Completion SetActiveAsObservable(Ref<Node> gameObject, bool active);

/// Emits `value` once, as soon as the property holds it.
Observable<bool> WaitTo(const Reactive<bool>& property, bool value);
/// Finishes at the end of the first frame in which all of them hold `value`.
Completion WaitTo(const std::vector<Reactive<bool>*>& properties, bool value);

}  // namespace MyIEnumeratorExtensions

/// Moves in game time. `speed` is seconds for each unit of distance in x and y, so a move along z alone is a jump.
namespace MyTransformExtensions {

Routine RxMove(Ref<Node> transform, Vec3 destination, float speed, std::optional<Curve> curve = {});
Routine RxLocalMove(Ref<Node> transform, Vec3 destination, float speed, std::optional<Curve> curve = {});
Completion RxMoveAsObservable(Ref<Node> transform, Vec3 destination, float speed);
Completion RxLocalMoveAsObservable(Ref<Node> transform, Vec3 destination, float speed);

}  // namespace MyTransformExtensions

}  // namespace Orvik
