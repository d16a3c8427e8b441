#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/device/device.h"

struct SDL_Window;

namespace Platform {

/// The app's window. Its picture always has the shape that it started with: the window is brought back to that shape
/// after a resize, and where the desktop does not allow it the picture is centred.
class SdlWindow {
public:
    /// Starts SDL's video. Without a size it takes one that fits the desktop. Raises `std::runtime_error` when there is
    /// no display.
    SdlWindow(const std::string& title, std::optional<Engine::Vec2Int> size);

    SDL_Window& Handle() const { return *window_; }
    /// It starts hidden, so that nothing shows before the first picture is ready.
    void Show() const;

    void SetIcon(const std::filesystem::path& svg);
    void RestoreShape();

    /// Fills in the screen's size, dpi and refresh rate.
    void Describe(Engine::DeviceFacts& facts) const;
    /// From the window coordinates of an event.
    Engine::Vec2 ScreenPoint(int x, int y) const;

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Engine::Vec2Int Size() const;
    Engine::Vec2Int SizeInPixels() const;
    Engine::Vec2Int LargestPictureIn(Engine::Vec2Int room) const;

    Video video_;
    Engine::Vec2Int shape_;
    Engine::Vec2Int settledSize_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
};

}  // namespace Platform
