/*
 * Records attribution events, ad revenue and promotions in the journal, and plays back a prepared
 * conversion result. Initialize stores the listener and Start schedules the answer to it, so they
 * have to be called in that order. The sending methods depend on neither and differ only in the
 * channel, the name and the fixed parameters they add.
 */
#include "platform/local/local_attribution.h"

#include "engine/services/services.h"
#include "platform/local/event_journal.h"

namespace Platform {

using namespace Engine;

namespace {

using Channel = EventJournal::Channel;

void Record(Channel channel, std::string name, std::vector<AnalyticsParameter> parameters,
            const AttributionValues& values) {
    // The caller's values follow the fixed parameters, and the journal keeps the last of a
    // repeated key, so an entry named "campaign" would replace the fixed one.
    for (const auto& [key, value] : values.Entries()) parameters.push_back({key, value});
    EventJournal::Current().Record(channel, std::move(name), parameters);
}

}  // namespace

void LocalAttribution::Initialize(const std::string& developerKey, const std::string& appId,
                                  Ref<ConversionListener> listener) {
    setup_.developerKey = developerKey;
    setup_.appId = appId;
    listener_ = std::move(listener);
}

void LocalAttribution::Start() {
    setup_.started = true;
    // Copies the listener and the result now, so later changes to the fields do not reach this
    // answer.
    const auto answer = [listener = listener_, data = conversionData, error = conversionError] {
        if (!listener) return;
        // An error takes precedence, and the data is then not delivered.
        if (error) return listener->OnConversionDataFail(*error);
        listener->OnConversionDataSuccess(data);
    };
    Services::Post(answer, delaySeconds);
}

void LocalAttribution::SendEvent(const std::string& name, const AttributionValues& values) {
    Record(Channel::attribution, name, {}, values);
}

void LocalAttribution::LogAdRevenue(const AdRevenue& revenue) {
    // The entry is named after the network that paid, so revenue is looked up by that name.
    Record(Channel::ad_revenue, revenue.network,
           {{"mediation", static_cast<std::int64_t>(revenue.mediation)},
            {"revenue", revenue.revenue},
            {"currency", revenue.currencyCode}},
           revenue.extra);
}

void LocalAttribution::AttributeAndOpenStore(const std::string& appId, const std::string& campaign,
                                             const AttributionValues& values) {
    Record(Channel::promotion, "click", {{"app", appId}, {"campaign", campaign}}, values);
}

void LocalAttribution::RecordPromotionImpression(const std::string& appId, const std::string& campaign,
                                                 const AttributionValues& values) {
    Record(Channel::promotion, "impression", {{"app", appId}, {"campaign", campaign}}, values);
}

}  // namespace Platform
