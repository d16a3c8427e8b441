#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vectors.h"

namespace Engine {

/// A colour premultiplied by its alpha, so that filtering leaves no dark fringes and an alpha of 0 adds light.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    friend bool operator==(Pixel, Pixel) = default;
};

inline Pixel ToPixel(Color color) {
    const float alpha = Clamp01(color.a) * 255;
    // Rounds to the nearest; nothing here is negative, so adding a half is enough.
    const auto byte = [&](float channel) {
        return static_cast<std::uint8_t>(Clamp01(channel) * alpha + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

/// Rows of pixels from the top down.
struct Bitmap {
    Vec2Int size{0};
    std::vector<Pixel> pixels;

    Bitmap() = default;
    explicit Bitmap(Vec2Int size, Pixel fill = {})
        : size(size), pixels(static_cast<std::size_t>(size.x) * size.y, fill) {}

    Pixel& At(int x, int y) { return pixels[y * size.x + x]; }
    Pixel At(int x, int y) const { return pixels[y * size.x + x]; }
};

}  // namespace Engine
