/*
 * Keeps each recorded event twice: as a line appended to a file, and as an entry in a bounded list
 * that the query methods search. Record builds the JSON, hands it to Append and then stores the
 * entry, so an entry is in the list even when its line could not be written.
 */
#include "platform/local/event_journal.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core.h"
#include "engine/storage/save_files.h"

namespace Platform {

using namespace Engine;

namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t kMaxRecent = 1000;
constexpr char kOldFileName[] = "analytics.old.jsonl";

Json JsonOf(const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); }
Json JsonOf(std::int64_t number) { return number; }
Json JsonOf(double number) { return number; }

// Without an indent the text stays on one line, as line breaks inside strings are escaped. Invalid
// UTF-8 is replaced, where the default handler would throw.
std::string TextOf(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

EventJournal& EventJournal::Current() { return PerRun<EventJournal>(); }

void EventJournal::Record(Channel channel, std::string name, const std::vector<AnalyticsParameter>& parameters) {
    Json values = Json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        // Assigning by key means that a repeated key keeps its last value.
        values[parameter.key] = std::visit([](const auto& value) { return JsonOf(value); }, parameter.value);
    }
    Append(TextOf({{"time", DateTime::UtcNow().ToIso()},
                   {"channel", EnumName(channel)},
                   {"name", name},
                   {"parameters", values}}));

    // Dropping the oldest first keeps the list at 1000 entries at most.
    if (recent_.size() == kMaxRecent) recent_.pop_front();
    recent_.push_back({channel, std::move(name), TextOf(values)});
}

std::vector<std::string> EventJournal::Names(Channel channel) const {
    std::vector<std::string> names;
    for (const Entry& entry : recent_) {
        if (entry.channel == channel) names.push_back(entry.name);
    }
    return names;
}

std::vector<std::string> EventJournal::ParametersOf(Channel channel, std::string_view name) const {
    std::vector<std::string> parameters;
    for (const Entry& entry : recent_) {
        if (entry.channel == channel && entry.name == name) parameters.push_back(entry.parameters);
    }
    return parameters;
}

// A line that cannot be written is lost, which must not disturb the game.
void EventJournal::Append(const std::string& line) {
    const std::filesystem::path path = SaveFiles::Folder() / kFileName;
    std::error_code error;
    if (!file_.is_open()) {
        // The size is read only while the file is closed, and counted by hand afterwards. A file
        // that does not exist yet reports an error and counts as 0.
        fileBytes_ = std::filesystem::file_size(path, error);
        if (error) fileBytes_ = 0;
    }
    // Equality also rolls over, because the line break needs one more byte: at 524,000 bytes a
    // line of 287 still fits and one of 288 does not.
    if (fileBytes_ + line.size() >= kMaxFileBytes) {
        file_.close();
        std::filesystem::rename(path, SaveFiles::Folder() / kOldFileName, error);
        // The file stays closed, so the next line reads the size again and retries the rename.
        if (error) return;
        fileBytes_ = 0;
    }
    if (!file_.is_open()) file_.open(path, std::ios::app);
    // Flushing each line hands it to the system at once, so it does not wait in the stream's
    // buffer if the game ends abruptly.
    file_ << line << '\n' << std::flush;
    fileBytes_ += line.size() + 1;
}

}  // namespace Platform
