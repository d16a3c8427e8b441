#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// The stock screens. Whoever holds `ByName` shows a screen by its class name instead.
ENGINE_ENUM(ScreenEnum, ByName = -1, Home, Loading, PlayScreen, LevelSelect, ShopScreen);
ENGINE_ENUM(CanvasRenderModeChange, Default, Overlay, Camera, WorldSpace, NoChanged);
ENGINE_ENUM(ScreenPosition, Coin);

}  // namespace Orvik
