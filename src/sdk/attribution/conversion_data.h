#pragma once

#include "engine/services/event_values.h"

namespace Orvik {

/// One member of the attribution service's conversion data, as analytics gets it.
struct ConversionParameter {
    std::string key;
    std::string text;
    /// Lower numbers are kept first.
    int order = 0;

    Engine::AnalyticsParameter Param() const { return {key, text}; }
    std::string LogText() const { return key + "=" + text; }
};

int GetPrior(std::string_view key);

/// The most telling members that fit into an analytics event. Nothing unless the text is a JSON object.
std::optional<std::vector<ConversionParameter>> ReadConversionData(std::string_view json);

}  // namespace Orvik
