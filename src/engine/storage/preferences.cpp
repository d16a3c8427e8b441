/*
 * Keeps ints, floats and strings by key in a map per run, loaded from one JSON file at the first
 * access. Setters and deletions change the map and raise a flag; `StagePreferences` turns the map
 * into text and hands it to `SaveFiles` only when the flag is up. The JSON form of a number
 * carries its type, so writing and reading must agree on it.
 */
#include "engine/storage/preferences.h"

#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core.h"
#include "engine/reflect/json.h"
#include "engine/storage/save_files.h"
#include "engine/storage/storage.h"

namespace Engine {
namespace {

constexpr char kFile[] = "preferences.json";

using Preference = std::variant<int, float, std::string>;

struct Entry {
    Preference value;
    /// The entry's line in the file, made when it is first staged: each commit rewrites the whole file, but most
    /// change one value.
    std::string line;
};

using PreferenceMap = std::map<std::string, Entry, std::less<>>;

constexpr auto kBadText = nlohmann::json::error_handler_t::replace;

/// As in the file that the whole map, as a JSON object, dumps with an indent of 1.
std::string LineOf(const std::string& key, const Preference& value) {
    std::string line = " ";
    AppendJsonString(line, key);
    line += ": ";
    if (const auto* text = std::get_if<std::string>(&value)) {
        AppendJsonString(line, *text);
    } else {
        // A whole float is written with its fraction, 1.0 rather than 1, and so comes back as a
        // float.
        std::visit([&](const auto& held) { line += nlohmann::json(held).dump(-1, ' ', false, kBadText); }, value);
    }
    return line;
}

// Numbers that do not fit are refused rather than clamped: 3000000000 is beyond an int, 1e39
// beyond a float.
std::optional<Preference> PreferenceOf(const nlohmann::json& json) {
    if (json.is_string()) return json.get<std::string>();
    if (!json.is_number()) return std::nullopt;
    const double number = json.get<double>();
    if (json.is_number_float()) {
        if (std::abs(number) <= std::numeric_limits<float>::max()) return static_cast<float>(number);
    } else if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
        return static_cast<int>(number);
    }
    return std::nullopt;
}

struct PreferenceFile {
    // Nothing until the file has been loaded; an empty map means that it was loaded and held no
    // usable values.
    std::optional<PreferenceMap> values;
    bool changed = false;

    /// A file with odd entries is moved aside too, but its sound ones are taken over.
    void Load() {
        values.emplace();
        const std::optional<std::string> text = SaveFiles::Read(kFile);
        if (!text) return;
        // With exceptions turned off, broken text gives a discarded value, which is not an object
        // and so is moved aside below.
        const auto json = nlohmann::json::parse(*text, nullptr, false);
        if (json.is_object()) {
            for (const auto& [key, entry] : json.items()) {
                if (std::optional<Preference> value = PreferenceOf(entry))
                    values->emplace(key, Entry{std::move(*value), {}});
            }
            // Equal sizes mean that no entry was refused.
            if (values->size() == json.size()) return;
        }
        SaveFiles::MoveAside(kFile);
        // Makes the next staging write the sound entries to a new file under the old name.
        changed = true;
    }
};

PreferenceMap& Values() {
    auto& file = PerRun<PreferenceFile>();
    if (!file.values) file.Load();
    return *file.values;
}

void NoteChange() { PerRun<PreferenceFile>().changed = true; }

// Null also when the key holds another type, so `GetFloat` on a stored int answers the fallback.
// The pointer leads into the map and ends with its entry.
template <class T>
const T* Find(std::string_view key) {
    const auto found = Values().find(key);
    return found == Values().end() ? nullptr : std::get_if<T>(&found->second.value);
}

template <class T>
void Set(std::string_view key, T value) {
    // Setting an equal value of the same type causes no write; a value of another type replaces
    // the old one.
    if (const T* old = Find<T>(key); old && *old == value) return;
    // The new entry has an empty line, which makes the next staging format it again.
    Values().insert_or_assign(std::string(key), Entry{std::move(value), {}});
    NoteChange();
}

}  // namespace

void StagePreferences() {
    // The flag can be up only after the map was loaded, so a run that never uses preferences does
    // not read the file here.
    if (!std::exchange(PerRun<PreferenceFile>().changed, false)) return;
    if (Values().empty()) return SaveFiles::Write(kFile, "{}");
    std::string text = "{";
    for (auto& [key, entry] : Values()) {
        if (entry.line.empty()) entry.line = LineOf(key, entry.value);
        // Only the opening brace is there before the first entry, so that one gets no comma.
        text += text.size() == 1 ? "\n" : ",\n";
        text += entry.line;
    }
    SaveFiles::Write(kFile, text + "\n}");
}

namespace Preferences {

int GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Set(key, value); }
// JSON has no infinity or NaN; they would be written as null and refused at the next load.
void SetFloat(std::string_view key, float value) { Set(key, std::isfinite(value) ? value : 0.0f); }
void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

bool Has(std::string_view key) { return Values().contains(key); }

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : Values()) keys.push_back(key);
    return keys;
}

void Delete(std::string_view key) {
    if (Values().erase(std::string(key)) > 0) NoteChange();
}

void DeleteAll() {
    Values().clear();
    NoteChange();
}

}  // namespace Preferences
}  // namespace Engine
