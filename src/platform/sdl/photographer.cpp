/*
 * Takes a picture through the device's graphics or, when it has none, through off-screen graphics
 * that are made on first need, at the screen's size, and kept for the next picture.
 */
#include "platform/sdl/photographer.h"

#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "engine/render/backend/rasterizer.h"
#include "engine/render/drawing.h"
#include "platform/sdl/sdl_graphics.h"

namespace Platform {

using namespace Engine;

Bitmap Photographer::TakePicture() {
    Graphics* graphics = Device::Current().GetGraphics();
    if (!graphics && !graphics_) graphics_ = MakeOffscreenGraphics(Screen::Size());
    return Drawing::TakePicture(graphics ? *graphics : *graphics_);
}

void Photographer::SavePicture(const std::filesystem::path& png) {
    Device::Current().GetRasterizer().WritePng(TakePicture(), png);
}

}  // namespace Platform
