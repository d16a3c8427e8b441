#pragma once

#include "engine/render/backend/rasterizer.h"

namespace Platform {

/// Pictures and fonts through SDL_image and SDL_ttf. It needs no `SDL_Init`, and its typefaces may outlive it.
class SdlRasterizer final : public Engine::Rasterizer {
public:
    std::unique_ptr<Engine::Typeface> OpenTypeface(const std::filesystem::path& file) override;
    std::optional<Engine::Bitmap> RasterizeSvg(std::string_view document) override;
    std::optional<Engine::Bitmap> Decode(std::string_view bytes) override;
    void WritePng(const Engine::Bitmap& bitmap, const std::filesystem::path& file) override;
};

}  // namespace Platform
