/*
 * Joins the window, its graphics, sound, network state and downloads into the one device that the
 * engine asks. The constructor fills in the device's facts from SDL and the window. Sound is
 * opened on first request, and the network is looked up at most once a second.
 */
#include "platform/sdl/sdl_device.h"

#include <SDL.h>

#include "engine/object/log.h"
#include "platform/posix/host.h"
#include "platform/posix/http_transfer.h"
#include "platform/sdl/sdl_graphics.h"

namespace Platform {
namespace {

using namespace Engine;

constexpr std::chrono::seconds kNetworkCheckPeriod{1};

Language PreferredLanguage() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), &SDL_free);
    return locales && locales->language ? LanguageOfCode(locales->language) : Language::Unknown;
}

}  // namespace

// The graphics draw into the window, so `window_` is declared before them: it is made first and
// destroyed last.
SdlDevice::SdlDevice(const std::string& title, const std::optional<Vec2Int>& windowSize)
    : window_(title, windowSize), graphics_(MakeWindowGraphics(window_.Handle())) {
    facts.memoryMb = SDL_GetSystemRAM();
    facts.language = PreferredLanguage();
    window_.Describe(facts);
}

SdlDevice::~SdlDevice() = default;

void SdlDevice::ShowGround(Pixel ground) {
    window_.Show();
    DrawList plain;
    plain.size = facts.screenSize;
    plain.background = ground;
    graphics_->Submit(plain);
    graphics_->Present();
}

AudioBackend* SdlDevice::GetAudio() {
    // The outer optional records that opening was tried. Without a sound device it holds a null
    // pointer, and later calls return null without trying again.
    if (!audio_) audio_ = SdlAudio::Open();
    return audio_->get();
}

Reachability SdlDevice::Network() {
    if (const auto now = std::chrono::steady_clock::now(); now >= nextNetworkCheck_) {
        online_ = Host::HasNetwork();
        nextNetworkCheck_ = now + kNetworkCheckPeriod;
    }
    return online_ ? Reachability::LocalNetwork : Reachability::NotReachable;
}

void SdlDevice::OpenLink(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Error(fmt::format("{} could not be opened: {}", url, SDL_GetError()));
}

std::function<std::optional<DownloadResult>()> SdlDevice::StartDownload(const std::string& url) {
    // `std::function` must be copyable and a transfer is not, so copies share one.
    return [transfer = std::make_shared<HttpTransfer>(url)] { return transfer->Poll(); };
}

}  // namespace Platform
