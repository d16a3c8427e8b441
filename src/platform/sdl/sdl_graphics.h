#pragma once

#include "engine/render/backend/graphics.h"

struct SDL_Window;

namespace Platform {

/// Draws in the middle of a window, which must outlive it. Raises `std::runtime_error` when that is not possible.
std::unique_ptr<Engine::Graphics> MakeWindowGraphics(SDL_Window& window, bool waitForDisplay = true);

/// Draws pictures that are only read back, and needs no display. It starts SDL's video by itself.
std::unique_ptr<Engine::Graphics> MakeOffscreenGraphics(Engine::Vec2Int size);

}  // namespace Platform
