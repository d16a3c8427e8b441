#include "sdk/analytics/records/ad_logs.h"

#include "core/kernel/kernel.h"
#include "sdk/analytics/log_parameter_value_retriever.h"
#include "sdk/analytics/records/milestones.h"

namespace Vostrel {

ENGINE_REGISTER(VostrelLogShowInterstitial, VostrelLogVideoRewarded, VostrelPaidAdClick, InterstitialLogDataView);

LogParameters VostrelLogShowInterstitial::GetParameters() const {
    LogParameters list = {{ParameterEnum::placement, placement}};
    AddWhenSet(list, ParameterEnum::level, level);
    AddWhenSet(list, ParameterEnum::mode, mode);
    return list;
}

void VostrelLogShowInterstitial::Post(bool logAf, int debugLog) {
    BaseVostrelAnalyticLog::Post(logAf, debugLog);
    if (!WasQueued()) VostrelLogRecursive::Log(*this);
}

LogParameters VostrelLogVideoRewarded::GetParameters() const {
    LogParameters list = {{ParameterEnum::placement, placement}};
    AddWhenSet(list, ParameterEnum::level, level);
    AddWhenSet(list, ParameterEnum::mode, mode);
    AddWhenSet(list, ParameterEnum::item_type, item_type);
    AddWhenSet(list, ParameterEnum::item_id, item_id);
    return list;
}

LogParameters VostrelPaidAdClick::GetParameters() const {
    return {{ParameterEnum::ad_format, EnumName(ad_format)},
            {ParameterEnum::ad_placement, ad_placement},
            {ParameterEnum::fb_instance_id, fb_instance_id}};
}

namespace VostrelLogCreator {

namespace {

template <class Record>
Record ForCurrentLevel(std::string placement) {
    const auto& current = Orvik::Kernel::ParameterValueRetriever();
    Record record;
    record.placement = std::move(placement);
    record.level = current.Level();
    record.mode = current.Mode();
    return record;
}

}  // namespace

VostrelLogShowInterstitial CreateDefaultLogInterstitial(std::string placement) {
    return ForCurrentLevel<VostrelLogShowInterstitial>(std::move(placement));
}

VostrelLogShowInterstitial CreateDefaultLogInterstitial(ParameterValue placement) {
    return CreateDefaultLogInterstitial(EnumName(placement));
}

VostrelLogVideoRewarded CreateDefaultLogRewarded(std::string placement, std::string itemType, std::string itemId,
                                                 const Orvik::LogParameters& extra) {
    auto record = ForCurrentLevel<VostrelLogVideoRewarded>(std::move(placement));
    record.item_type = std::move(itemType);
    record.item_id = std::move(itemId);
    record.SetExtraParameter(Convert(extra));
    return record;
}

VostrelLogVideoRewarded CreateDefaultLogRewarded(ParameterValue placement, std::string itemType, std::string itemId) {
    return CreateDefaultLogRewarded(EnumName(placement), std::move(itemType), std::move(itemId));
}

LogParameters Convert(const Orvik::LogParameters& input) {
    LogParameters converted;
    for (const Orvik::LogParameter& p : input) {
        converted.emplace_back(p.StringKey(), p.BoolValue(), p.IntValue(), p.FloatValue(), p.StringValue(), p.Type());
    }
    return converted;
}

}  // namespace VostrelLogCreator
}  // namespace Vostrel
