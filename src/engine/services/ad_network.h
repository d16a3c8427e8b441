#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

enum class AdFormat : int { Interstitial, Rewarded, AppOpen, Banner, MediumRectangle };

struct AdError {
    int code = 0;
    std::string message;
};

/// Who served an ad.
struct AdResponse {
    std::string id;
    std::string adapter;
};

/// What an impression paid.
struct AdValue {
    std::int64_t micros = 0;
    std::string precision;
    std::string currency;
};

/// A shown ad reports opened, paid, perhaps clicked, perhaps earned, and closed; or failed alone. For a banner, opened
/// and closed concern the page behind a click, and failed its load.
struct AdEvents {
    std::function<void()> loaded = [] {};
    std::function<void(const AdError&)> failed = [](const AdError&) {};
    std::function<void()> opened = [] {};
    std::function<void(const AdValue&)> paid = [](const AdValue&) {};
    std::function<void()> clicked = [] {};
    std::function<void()> earned = [] {};
    std::function<void()> closed = [] {};
};

/// A loaded ad that can be shown once. Dropping one that is on screen does not stop it or its events.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual AdResponse Response() const = 0;
    virtual bool CanShow() const = 0;
    virtual void Show(AdEvents events) = 0;
};

/// A strip at the bottom of the screen, visible once it has loaded. Dropping it removes it and ends its events.
class BannerView {
public:
    virtual ~BannerView() = default;

    /// Nothing until it has loaded.
    virtual std::optional<AdResponse> Response() const = 0;
    virtual float HeightInPixels() const = 0;
    virtual void SetVisible(bool visible) = 0;
};

class AdNetwork {
public:
    /// The state of each mediation adapter, by name.
    using AdapterStates = std::map<std::string, std::string>;
    /// Gets the ad or the error, never both.
    using OnLoaded = std::function<void(std::shared_ptr<FullScreenAd> ad, const std::optional<AdError>& error)>;

    virtual ~AdNetwork() = default;

    virtual void SetTestDevices(const std::vector<std::string>& ids) = 0;
    virtual void Initialize(std::function<void(const AdapterStates&)> onFinished) = 0;
    /// The unit that always serves a test ad of that format.
    virtual std::string TestUnit(AdFormat format) const = 0;

    virtual void LoadAd(AdFormat format, const std::string& unit, OnLoaded onLoaded) = 0;
    virtual std::shared_ptr<BannerView> LoadBanner(AdFormat format, const std::string& unit, AdEvents events) = 0;

    /// Runs after the callbacks that are already on their way, in the order of asking.
    virtual void RunAtNextUpdate(std::function<void()> action) = 0;
    virtual void OpenInspector(std::function<void(const std::optional<AdError>&)> onClosed) = 0;
};

}  // namespace Engine
