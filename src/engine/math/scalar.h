#pragma once

#include <cmath>
#include <limits>
#include <numbers>

/// Arithmetic that has a defined, harmless result for every input.

namespace Engine {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

/// Unlike `std::clamp` it takes `min` above `max`, where `min` wins for a value below it. NaN gives `min`.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    if (!(value >= min)) return min;
    return value > max ? max : value;
}

constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

/// For floats, vectors and colours.
template <class T>
constexpr T LerpUnclamped(T from, std::type_identity_t<T> to, float t) {
    static_assert(!std::is_integral_v<T>, "interpolate floats");
    return from + (to - from) * t;
}

template <class T>
constexpr T Lerp(T from, std::type_identity_t<T> to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// The share of `duration` that has passed, from 0 to 1; 1 for a duration of 0.
constexpr float TimeFraction(float elapsed, float duration) { return duration > 0 ? Clamp01(elapsed / duration) : 1; }

/// Truncates and saturates; NaN gives 0.
constexpr int ToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return value != value ? 0 : static_cast<int>(Clamp(value, Limits::min(), Limits::max()));
}

/// Halves go to the even neighbour.
inline int RoundToInt(float value) { return ToInt(std::nearbyint(value)); }
inline int FloorToInt(float value) { return ToInt(std::floor(value)); }
inline int CeilToInt(float value) { return ToInt(std::ceil(value)); }

/// 0 for a divisor of 0.
template <class T>
constexpr T SafeDivide(T dividend, std::type_identity_t<T> divisor) {
    if (divisor == 0) return 0;
    return divisor == -1 ? -dividend : dividend / divisor;
}

/// As `%`, with the sign of the dividend; 0 for a divisor of 0.
constexpr int SafeModulo(int dividend, int divisor) { return divisor == 0 || divisor == -1 ? 0 : dividend % divisor; }

/// `value` brought into [0, length]; 0 for a length of 0.
inline float Wrap(float value, float length) {
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

/// Runs from 0 to `length` and back as `value` grows.
inline float PingPong(float value, float length) { return length - std::abs(Wrap(value, length * 2) - length); }

/// The shortest turn from one angle to another, in degrees.
inline float DeltaAngle(float from, float to) {
    const float delta = Wrap(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

inline float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

/// The size of a container as the `int` that game code counts in.
template <class Container>
constexpr int Count(const Container& container) {
    return static_cast<int>(container.size());
}

template <class Container>
constexpr bool HasIndex(const Container& container, int index) {
    return index >= 0 && index < Count(container);
}

}  // namespace Engine
