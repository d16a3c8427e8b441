#pragma once

#include "engine/math/vectors.h"

/// The display, in pixels from the bottom left.
namespace Engine::Screen {

Vec2Int Size();
int Width();
int Height();
/// The part that no cut-out covers.
Rect SafeArea();
float Dpi();
int RefreshRate();

/// See `FramePacing`.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
int VSyncCount();
void SetVSyncCount(int count);

}  // namespace Engine::Screen
