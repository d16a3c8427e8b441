#pragma once

#include <chrono>

#include "engine/device/device.h"
#include "engine/render/backend/bitmap.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_rasterizer.h"
#include "platform/sdl/sdl_window.h"

namespace Platform {

/// A desktop computer with one window.
class SdlDevice final : public Engine::Device {
public:
    /// See `SdlWindow`.
    SdlDevice(const std::string& title, const std::optional<Engine::Vec2Int>& windowSize);
    ~SdlDevice() override;

    SdlWindow& Window() { return window_; }
    /// Shows the window at once, filled with `ground`: loading the first scene takes a while, and until then the player
    /// would see nothing of the game.
    void ShowGround(Engine::Pixel ground);

    Engine::Rasterizer& GetRasterizer() override { return rasterizer_; }
    Engine::Graphics* GetGraphics() override { return graphics_.get(); }
    /// Opens the sound device on the first call, which can take a moment.
    Engine::AudioBackend* GetAudio() override;

    Engine::Reachability Network() override;
    void Vibrate(std::int64_t /*milliseconds*/) override {}
    void OpenLink(const std::string& url) override;
    std::function<std::optional<Engine::DownloadResult>()> StartDownload(const std::string& url) override;

private:
    SdlWindow window_;
    SdlRasterizer rasterizer_;
    std::unique_ptr<Engine::Graphics> graphics_;
    std::optional<std::unique_ptr<SdlAudio>> audio_;
    std::chrono::steady_clock::time_point nextNetworkCheck_;
    bool online_ = false;
};

}  // namespace Platform
