/*
 * Runs value changes, moves and waits as coroutines that resume frame by frame. Functions that
 * return a Completion prepare the work: IoValue turns a speed into a duration, the property forms
 * take handles, and a factory goes to Completion::FromRoutine, so the routine itself starts with a
 * subscription. WaitTo on a single property filters that property's own stream instead, and RxMove
 * and RxLocalMove hand back the bare routine. In the timed routines progress is a local t that
 * grows by Time::Delta(), so two runs share no progress, only the property or node they write to.
 */
#include "foundation/timing/value_streams.h"

namespace Orvik {

namespace MyIEnumeratorExtensions {
namespace {

template <class T>
using SharedProperty = std::shared_ptr<Reactive<T>>;

/// A second handle on the same value, which stays good when a routine outlives the property's owner.
template <class T>
SharedProperty<T> Share(const Reactive<T>& property) {
    // Only the Observable part is assigned to the fresh object. A field that Reactive itself adds
    // would not come across, so state that both handles must share belongs in Observable.
    auto shared = std::make_shared<Reactive<T>>();
    static_cast<Observable<T>&>(*shared) = property;
    return shared;
}

template <class T>
Routine IeValue(T from, T to, float time, std::optional<Curve> curve, std::function<void(T)> onUpdate, float delay) {
    for (float t = 0; t < delay;) {
        t += Time::Delta();
        co_await NextFrame();
    }
    // The division by time is reached only when time is above 0. With time 1 and frames of 0.4 s
    // the fractions are 0, 0.4 and 0.8, and the call after the loop then reports the exact end. An
    // infinite time keeps the fraction at 0.
    for (float t = 0; t < time;) {
        onUpdate(Lerp(from, to, curve ? curve->Evaluate(t / time) : t / time));
        t += Time::Delta();
        co_await NextFrame();
    }
    onUpdate(to);
}

template <class T>
Completion Stream(T from, T to, float time, std::optional<Curve> curve, std::function<void(T)> onUpdate, float delay) {
    // The factory may run more than once, so it copies its captures into IeValue instead of moving
    // them. IeValue takes its parameters by value, which keeps them in the coroutine's own frame
    // after the factory has returned.
    return Completion::FromRoutine([=, curve = std::move(curve), onUpdate = std::move(onUpdate)] {
        return IeValue(from, to, time, curve, onUpdate, delay);
    });
}

/// Endless at a speed of 0, unless there is no way to go.
float TimeToCover(float distance, float speed) {
    // Dividing 0 by 0 would give NaN, so the case without distance is answered with 0, and IeValue
    // then reports the target straight away.
    if (speed == 0) return distance > 0 ? std::numeric_limits<float>::infinity() : 0;
    return distance / speed;
}

Routine IEDoValue(SharedProperty<float> property, float to, float time, float delay) {
    if (delay > 0) co_await Seconds(delay);
    for (float t = 0; t < time;) {
        // The last step is cut to what is left of time, so the shares add up to the whole. Adding
        // 10 over 1 s with frames of 0.4 s gives 4, 4 and 2.
        const float next = std::min(t + Time::Delta(), time);
        property->Set(property->Value() + to * (next - t) / time);
        t = next;
        co_await EndOfFrame();
    }
}

Routine IEDoValue(SharedProperty<int> property, int to, float time, float delay) {
    if (delay > 0) co_await Seconds(delay);
    // Read after the delay, so a change made during the delay still counts. Later values are all
    // worked out from this start.
    const int start = property->Value();
    for (float t = 0; t < time;) {
        t = std::min(t + Time::Delta(), time);
        // Adding 7 over 1 s gives 2 at t = 0.4, from 2.8 rounded down. The last step uses the
        // integer itself, so no float rounding can touch the final sum.
        const int value = start + (t < time ? FloorToInt(t / time * static_cast<float>(to)) : to);
        property->Set(value);
        Log::Info(std::to_string(value));
        co_await EndOfFrame();
    }
}

Routine ActionAsIEnumerator(Action action) {
    // Runs before the first wait, so the frame that follows delays only the completion and not the
    // action.
    action();
    co_await NextFrame();
}

Routine IESetActive(Ref<Node> gameObject, bool active) {
    gameObject->SetActive(active);
    co_await NextFrame();
}

Routine IEWaitTo(std::vector<SharedProperty<bool>> properties, bool value) {
    const auto holdsValue = [value](const SharedProperty<bool>& property) { return property->Value() == value; };
    // The wait comes before the test, so even values that already match, or an empty list, take
    // one end of frame. A match that is lost again within the frame goes unseen.
    do {
        co_await EndOfFrame();
    } while (!std::ranges::all_of(properties, holdsValue));
}

}  // namespace

Completion IoValue(float from, float to, float speed, std::function<void(float)> onUpdate, float delay) {
    // The absolute distance lets a falling value work too: from 10 to 4 at speed 3 takes 2 s.
    return Stream(from, to, TimeToCover(std::abs(to - from), speed), std::nullopt, std::move(onUpdate), delay);
}

Completion IoValue(float from, float to, float time, Curve curve, std::function<void(float)> onUpdate, float delay) {
    return Stream(from, to, time, std::move(curve), std::move(onUpdate), delay);
}

Completion IoValue(Vec3 from, Vec3 to, float speed, std::function<void(Vec3)> onUpdate, float delay) {
    return Stream(from, to, TimeToCover(glm::distance(from, to), speed), std::nullopt, std::move(onUpdate), delay);
}

Completion IoValue(Vec3 from, Vec3 to, float time, Curve curve, std::function<void(Vec3)> onUpdate, float delay) {
    return Stream(from, to, time, std::move(curve), std::move(onUpdate), delay);
}

Completion DoValue(Reactive<float>& property, float to, float time, float delay) {
    // The handle is made during the call, so the factory does not hold the caller's reference. Its
    // type also picks the matching IEDoValue overload.
    return Completion::FromRoutine([=, shared = Share(property)] { return IEDoValue(shared, to, time, delay); });
}

Completion DoValue(Reactive<int>& property, int to, float time, float delay) {
    return Completion::FromRoutine([=, shared = Share(property)] { return IEDoValue(shared, to, time, delay); });
}

Completion ToObservable(Action action) {
    return Completion::FromRoutine([action = std::move(action)] { return ActionAsIEnumerator(action); });
}

Completion SetActiveAsObservable(Ref<Node> gameObject, bool active) {
    Log::Info("SetActiveAsObservable");
    return Completion::FromRoutine([=] { return IESetActive(gameObject, active); });
}

Observable<bool> WaitTo(const Reactive<bool>& property, bool value) {
    return property.Where([value](bool current) { return current == value; }).Take(1);
}

Completion WaitTo(const std::vector<Reactive<bool>*>& properties, bool value) {
    std::vector<SharedProperty<bool>> shared;
    shared.reserve(properties.size());
    // The raw pointers are used only here. The factory captures the vector of handles, so the
    // caller's list may go away before anyone subscribes.
    for (const Reactive<bool>* property : properties) shared.push_back(Share(Require(property)));
    return Completion::FromRoutine([=] { return IEWaitTo(shared, value); });
}

}  // namespace MyIEnumeratorExtensions

namespace MyTransformExtensions {
namespace {

Routine Move(Ref<Node> node, Vec3 (Node::*get)() const, void (Node::*set)(Vec3), Vec3 destination, float speed,
             std::optional<Curve> curve) {
    const Vec3 start = std::invoke(get, *node);
    // Speed multiplies here: from (0, 0) to (3, 4) at 0.2 takes 1 s. The z value is left out of
    // the duration but still interpolated.
    const float duration = glm::distance(Vec2(start), Vec2(destination)) * speed;
    for (float t = 0; t < duration;) {
        // Time advances before the position is set, so the first pass already moves the node,
        // unlike IeValue, which reports its start first.
        t += Time::Delta();
        std::invoke(set, *node, Lerp(start, destination, curve ? curve->Evaluate(t / duration) : t / duration));
        co_await EndOfFrame();
    }
    std::invoke(set, *node, destination);
}

}  // namespace

Routine RxMove(Ref<Node> transform, Vec3 destination, float speed, std::optional<Curve> curve) {
    return Move(std::move(transform), &Node::Position, &Node::SetPosition, destination, speed, std::move(curve));
}

Routine RxLocalMove(Ref<Node> transform, Vec3 destination, float speed, std::optional<Curve> curve) {
    return Move(std::move(transform), &Node::LocalPosition, &Node::SetLocalPosition, destination, speed,
                std::move(curve));
}

Completion RxMoveAsObservable(Ref<Node> transform, Vec3 destination, float speed) {
    return Completion::FromRoutine([=] { return RxMove(transform, destination, speed); });
}

Completion RxLocalMoveAsObservable(Ref<Node> transform, Vec3 destination, float speed) {
    return Completion::FromRoutine([=] { return RxLocalMove(transform, destination, speed); });
}

}  // namespace MyTransformExtensions

}  // namespace Orvik
