#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/device.h"

namespace Platform {

/// A device with no window, sound or network. Tests and the driver set its `facts` and read what was asked of it.
class HeadlessDevice final : public Engine::Device {
public:
    explicit HeadlessDevice(Engine::Rasterizer& rasterizer);

    Engine::Rasterizer& GetRasterizer() override { return rasterizer_; }
    Engine::Graphics* GetGraphics() override { return graphics; }
    Engine::AudioBackend* GetAudio() override { return nullptr; }

    Engine::Reachability Network() override { return network; }
    void Vibrate(std::int64_t milliseconds) override { vibrations.push_back(milliseconds); }
    void OpenLink(const std::string& url) override { openedLinks.push_back(url); }
    std::function<std::optional<Engine::DownloadResult>()> StartDownload(const std::string& url) override;

    void SetOnline(bool online);

    /// Frames are drawn only once this is set.
    Engine::Graphics* graphics = nullptr;
    Engine::Reachability network = Engine::Reachability::LocalNetwork;
    /// What each address serves; any other is not found.
    std::map<std::string, std::string> web;

    std::vector<std::int64_t> vibrations;
    std::vector<std::string> openedLinks;

private:
    Engine::Rasterizer& rasterizer_;
};

}  // namespace Platform
