#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/backend/graphics.h"

namespace Platform {

/// Takes pictures of a world that has no window. It must outlive that world, and costs nothing until it is used.
class Photographer {
public:
    Engine::Bitmap TakePicture();
    /// Raises `std::runtime_error` when the file cannot be written.
    void SavePicture(const std::filesystem::path& png);

private:
    std::unique_ptr<Engine::Graphics> graphics_;
};

}  // namespace Platform
