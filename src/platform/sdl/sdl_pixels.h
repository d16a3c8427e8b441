#pragma once

#include <algorithm>

#include "engine/render/backend/bitmap.h"

/// Between the engine's premultiplied pixels and SDL's straight ones.
namespace Platform {

inline int PitchOf(const Engine::Bitmap& bitmap) { return bitmap.size.x * static_cast<int>(sizeof(Engine::Pixel)); }

inline Engine::Pixel Premultiplied(Engine::Pixel pixel) {
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

/// Added light, which has no alpha, is given the least that can carry it.
inline Engine::Pixel Unpremultiplied(Engine::Pixel pixel) {
    const std::uint8_t alpha = std::max({pixel.r, pixel.g, pixel.b, pixel.a});
    const auto scaled = [&](int channel) {
        return static_cast<std::uint8_t>(Engine::SafeDivide(channel * 255, alpha));
    };
    return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), alpha};
}

}  // namespace Platform
