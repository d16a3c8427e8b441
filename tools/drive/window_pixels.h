#pragma once

#include "engine/device/screen.h"

/// The driver counts pixels from the top left, as a picture does; the engine counts from the bottom left.
namespace Brannoc::Drive {

/// The screen point at the middle of that pixel.
inline Engine::Vec2 FromWindowPixel(Engine::Vec2 pixel) {
    return {pixel.x + 0.5f, static_cast<float>(Engine::Screen::Height()) - pixel.y - 0.5f};
}

inline Engine::Vec2Int ToWindowPixel(Engine::Vec2 point) {
    return Engine::Vec2Int(point.x, static_cast<float>(Engine::Screen::Height()) - point.y);
}

}  // namespace Brannoc::Drive
