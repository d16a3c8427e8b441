#pragma once

#include <cstdint>

#include "engine/render/backend/graphics.h"

/// The frame's drawing phase. A world draws on one `Graphics` only.
namespace Engine::Drawing {

/// Submits and presents the picture, unless it is the same as the last one. Says whether it did.
bool DrawFrame(Graphics& graphics);
/// The picture as it is now, for a run that does not draw its frames.
Bitmap TakePicture(Graphics& graphics);
/// Has the next picture presented whatever it shows, as when the window was uncovered.
void Invalidate();

/// The latest picture; its batches are its draw calls.
const DrawList& LastList();
/// How many pictures have been presented.
std::int64_t PresentedCount();

}  // namespace Engine::Drawing
