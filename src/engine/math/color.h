/*
 * Holds a colour as four floats, with arithmetic that works channel by channel, alpha included,
 * and clamps nothing. These operators are what the generic `Lerp` needs to blend colours. The
 * named constants are declared in the struct but defined after it, because their type must be
 * complete by then.
 */
#pragma once

#include <string_view>

#include "engine/reflect/describe.h"

namespace Engine {

/// Channels from 0 to 1, not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static const Color White, Black, Grey, Clear, Red, Green, Blue, Yellow;

    /// "#RRGGBB" or "#RRGGBBAA".
    static Color Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Sums can leave the 0 to 1 range: White + White has 2 in every channel.
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    // Scales alpha as well: White * 0.5f is half transparent, not only darker.
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
    friend bool operator==(Color, Color) = default;

    ENGINE_RECORD(Color, (r, g, b, a))
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};
inline constexpr Color Color::Red{1, 0, 0, 1};
inline constexpr Color Color::Green{0, 1, 0, 1};
inline constexpr Color Color::Blue{0, 0, 1, 1};
inline constexpr Color Color::Yellow{1, 0.92f, 0.016f, 1};

}  // namespace Engine
