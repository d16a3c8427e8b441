/*
 * Answers downloads from the `web` map and the `network` field instead of a real connection.
 */
#include "platform/headless/headless_device.h"

namespace Platform {

using Engine::DownloadResult;
using Engine::Reachability;

HeadlessDevice::HeadlessDevice(Engine::Rasterizer& rasterizer) : rasterizer_(rasterizer) { facts.hasVibrator = true; }

std::function<std::optional<DownloadResult>()> HeadlessDevice::StartDownload(const std::string& url) {
    // Both fields are read when the returned function is called, not when the download is started,
    // so a change in between counts. The device must outlive that function.
    return [this, url]() -> DownloadResult {
        if (network == Reachability::NotReachable) return {.error = "The network cannot be reached"};
        const auto page = web.find(url);
        if (page == web.end()) return {.error = "404 Not Found"};
        return {.bytes = page->second};
    };
}

void HeadlessDevice::SetOnline(bool online) {
    network = online ? Reachability::LocalNetwork : Reachability::NotReachable;
}

}  // namespace Platform
