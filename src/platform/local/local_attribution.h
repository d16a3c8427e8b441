#pragma once

#include "engine/services/attribution.h"

namespace Platform {

/// Writes to the `EventJournal`, and finds every install to be an organic one.
class LocalAttribution final : public Engine::Attribution {
public:
    /// What the app has set up.
    struct Setup {
        std::string customerUserId;
        std::string developerKey;
        std::string appId;
        bool debug = false;
        bool started = false;
        bool adRevenueStarted = false;
    };

    /// What a start is answered with; an error takes the place of the data.
    std::string conversionData = R"({"af_status":"Organic"})";
    std::optional<std::string> conversionError;
    float delaySeconds = 0;

    const Setup& CurrentSetup() const { return setup_; }

    void SetCustomerUserId(const std::string& id) override { setup_.customerUserId = id; }
    void SetDebug(bool debug) override { setup_.debug = debug; }
    void Initialize(const std::string& developerKey, const std::string& appId,
                    Engine::Ref<Engine::ConversionListener> listener) override;
    void Start() override;
    void StartAdRevenue() override { setup_.adRevenueStarted = true; }

    void SendEvent(const std::string& name, const Engine::AttributionValues& values) override;
    void LogAdRevenue(const AdRevenue& revenue) override;
    void AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                               const Engine::AttributionValues& values) override;
    void RecordPromotionImpression(const std::string& appId, const std::string& campaign,
                                   const Engine::AttributionValues& values) override;

private:
    Setup setup_;
    Engine::Ref<Engine::ConversionListener> listener_;
};

}  // namespace Platform
