#pragma once

#include <cstdint>
#include <deque>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/describe.h"
#include "engine/services/event_values.h"

namespace Platform {

/// Where the stand-ins put what the real services would send away: one line of JSON each in "analytics.jsonl".
///
/// It is a log and no saved state, so it is appended to directly and stays out of the frame's commit. A full file
/// replaces "analytics.old.jsonl".
class EventJournal {
public:
    ENGINE_NESTED_ENUM(Channel, analytics, user, crash, attribution, ad_revenue, promotion);

    struct Entry {
        Channel channel;
        std::string name;
        /// A JSON object.
        std::string parameters;
    };

    static constexpr char kFileName[] = "analytics.jsonl";
    static constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{512} * 1024;

    static EventJournal& Current();

    void Record(Channel channel, std::string name, const std::vector<Engine::AnalyticsParameter>& parameters = {});

    /// The latest entries of this run, oldest first.
    const std::deque<Entry>& Recent() const { return recent_; }
    std::vector<std::string> Names(Channel channel) const;
    /// The parameters of each recent entry of that name.
    std::vector<std::string> ParametersOf(Channel channel, std::string_view name) const;
    void ForgetRecent() { recent_.clear(); }

private:
    void Append(const std::string& line);

    std::deque<Entry> recent_;
    std::ofstream file_;
    std::uintmax_t fileBytes_ = 0;
};

}  // namespace Platform
