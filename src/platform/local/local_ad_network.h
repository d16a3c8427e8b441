#pragma once

#include "engine/services/ad_network.h"

namespace Platform {

/// Serves cards and strips marked "Test ad". It has no fill while the device is offline.
class LocalAdNetwork final : public Engine::AdNetwork {
public:
    struct Request {
        Engine::AdFormat format;
        std::string unit;
        /// In real seconds.
        float time;
    };

    static constexpr float kSecondsToEarn = 3;

    bool hasFill = true;
    bool failsToShow = false;
    /// Every full-screen ad is clicked while it shows.
    bool clicks = false;
    float delaySeconds = 0.2f;

    bool IsInitialized() const { return initialized_; }
    /// The latest loads, oldest first.
    const std::vector<Request>& Requests() const { return requests_; }
    /// The whole seconds between the latest loads of one format.
    std::vector<int> SecondsBetweenRequests(Engine::AdFormat format) const;
    bool IsBannerVisible(Engine::AdFormat format = Engine::AdFormat::Banner) const;
    /// Follows the visible banner to its page and comes back.
    void ClickBanner();

    void SetTestDevices(const std::vector<std::string>& /*ids*/) override {}
    void Initialize(std::function<void(const AdapterStates&)> onFinished) override;
    std::string TestUnit(Engine::AdFormat format) const override;
    void LoadAd(Engine::AdFormat format, const std::string& unit, OnLoaded onLoaded) override;
    std::shared_ptr<Engine::BannerView> LoadBanner(Engine::AdFormat format, const std::string& unit,
                                                   Engine::AdEvents events) override;
    void RunAtNextUpdate(std::function<void()> action) override;
    void OpenInspector(std::function<void(const std::optional<Engine::AdError>&)> onClosed) override;

private:
    class Card;
    class Strip;

    /// Notes the request and later tells `answer` the response, or nothing for no fill.
    void Serve(Engine::AdFormat format, const std::string& unit,
               std::function<void(std::optional<Engine::AdResponse>)> answer);

    std::vector<Request> requests_;
    std::vector<std::weak_ptr<Strip>> strips_;
    int served_ = 0;
    bool initialized_ = false;
};

}  // namespace Platform
