/*
 * Holds the table of fuzz targets and the code behind them. A target's `place` function puts the
 * input into a data folder or the setup, and `StartWith` then starts the whole game on it twice; a
 * target with a `check` function has `Run` feed the input straight to the reader instead. Inputs
 * for records and remote assets spend their first byte on choosing the kind and the rest on its
 * JSON. Input that a reader rejects is no fault; a fault is a broken promise about input that was
 * accepted, or a start that does not reach a playable board.
 */
#include "targets.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "core/remote/by_level_collections.h"
#include "core/saves/reactive_player_daily_data.h"
#include "core/saves/reactive_player_data.h"
#include "core/saves/reactive_player_weekly_data.h"
#include "core/saves/serializable_dictionary.h"
#include "core/settings/game_setting.h"
#include "economy/builder/builder_data.h"
#include "economy/events/event_day_player_data.h"
#include "economy/profile/profile_records.h"
#include "economy/shop/shop_database.h"
#include "engine/object/world.h"
#include "engine/reflect/json.h"
#include "engine/scene/data_asset.h"
#include "engine/storage/preferences.h"
#include "engine/storage/storage.h"
#include "game/flow/level_databases.h"
#include "game/rings/levels/level_database.h"
#include "game/rings/levels/save_validator.h"
#include "platform/posix/data_folder.h"
#include "platform/posix/program_files.h"
#include "platform/posix/temporary_folder.h"
#include "sdk/attribution/conversion_data.h"
#include "sdk/consent/admob_consent_helper.h"

namespace Brannoc::Fuzz {
namespace {

using namespace Engine;
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

/// The most tubes a board can have, the extra one included.
constexpr int kMostTubes = 15;

fs::path InputsFolder() { return Platform::ProgramFolder() / "fuzz-inputs"; }

// Replaces a file that is already there. Binary mode keeps the bytes of the input exactly as they
// came.
void WriteFile(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

/// Lines of a name, a tab and a value.
std::vector<std::pair<std::string, std::string>> Entries(std::string_view input) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const std::string& line : Split(input, '\n')) {
        // Only the first tab separates, so `a`, tab, `b`, tab, `c` gives the name `a` and a value
        // that still contains a tab. Lines without a tab are dropped.
        if (const std::size_t tab = line.find('\t'); tab != std::string::npos)
            entries.emplace_back(line.substr(0, tab), line.substr(tab + 1));
    }
    return entries;
}

template <class Change>
void ChangePreferences(const Setup& setup, Change change) {
    const fs::path path = setup.folder / "preferences.json";
    // Parsing without exceptions yields a discarded value for a missing or malformed file. That is
    // not an object, so the change starts from an empty one.
    Json preferences = Json::parse(ReadInput(path), nullptr, false);
    if (!preferences.is_object()) preferences = Json::object();
    change(preferences);
    // Inputs can hold bytes that are not valid UTF-8, on which `dump` would throw by default; the
    // handler writes a replacement character for them.
    WriteFile(path, preferences.dump(1, ' ', false, Json::error_handler_t::replace));
}

/// Sets entries of the data folder's preferences: a value that is a whole JSON number is stored as one.
void SetPreferences(std::string_view input, Setup& setup) {
    ChangePreferences(setup, [&](Json& preferences) {
        for (const auto& [key, value] : Entries(input)) {
            // The value `12` is stored as a number, while `1.5`, `true` and `abc` stay strings:
            // the first two parse but are not integers, and the last does not parse at all. If a
            // name occurs twice, the later line wins.
            const Json number = Json::parse(value, nullptr, false);
            preferences[key] = number.is_number_integer() ? number : Json(value);
        }
    });
}

template <const char* File>
void PlaceFile(std::string_view input, Setup& setup) {
    WriteFile(setup.folder / File, input);
}

/// A commit that was cut short after its record was made, with the new contents of the files that most often change.
void PlaceCommitRecord(std::string_view input, Setup& setup) {
    // `copy_file` throws when the source is missing, so the folder must already hold both files.
    // `StartWith` copies the typical player in before it calls this.
    for (const std::string_view name : {"ReactivePlayerData.json", "preferences.json"})
        fs::copy_file(setup.folder / name, setup.folder / fmt::format("{}.tmp", name));
    WriteFile(setup.folder / "commit.redo", input);
}

void PlaceRemoteValues(std::string_view input, Setup& setup) {
    Json values = Json::object();
    // Unlike in `SetPreferences`, numbers stay strings here.
    for (const auto& [key, value] : Entries(input)) values[key] = value;
    WriteFile(setup.folder / "remote_config.json", values.dump(-1, ' ', false, Json::error_handler_t::replace));
}

/// Only the first answer after an install is read.
void PlaceConversionData(std::string_view input, Setup& setup) {
    setup.conversionData = std::string(input);
    // The typical player may already have this entry; without it the start counts as the first one
    // after an install.
    ChangePreferences(setup, [](Json& preferences) { preferences.erase("ConversionLogged"); });
}

/// A world with no scene on an empty data folder, for the checks that read one thing.
class ScratchWorld {
public:
    ScratchWorld()
        : folder_(place_.Path(), Platform::Survives::ProcessDeath),
          world_({.files = &folder_,
                  .assetFolders = Platform::AssetFolders(),
                  .dataFolder = place_.Path(),
                  .echoLevel = std::nullopt}) {}

    const fs::path& Path() const { return place_.Path(); }

private:
    // The order of the members matters: the folder is built on the path of `place_` and the world
    // on the folder, and they are destroyed in reverse, so the directory goes last.
    Platform::TemporaryFolder place_;
    Platform::DataFolder folder_;
    World world_;
};

/// What a stored record must also do once it has been read: be written in a form that reads back the same.
template <class T>
Fault RoundTrip(const T& record) {
    // The comparison is between two written forms, so `T` needs no equality operator. The input
    // itself is not compared, since reading may rightly normalise it.
    const std::string written = ToJson(record);
    T again{};
    if (!OverwriteFromJson(again, written)) return "what was read is written in a form that does not read back";
    if (ToJson(again) != written) return "what was read reads back different: " + written;
    return std::nullopt;
}

template <class T, class Checked>
Fault ReadRecord(std::string_view input, Checked checked) {
    T record{};
    // A refusal is an accepted outcome, so the remaining steps apply only to input that was read.
    if (!OverwriteFromJson(record, input)) return std::nullopt;
    // `checked` gets the record by reference and may repair it, as `Validate` does; the round trip
    // then tests the repaired record.
    if (Fault fault = checked(record)) return fault;
    return RoundTrip(record);
}

// For records that get no validation between reading and writing.
constexpr auto kAsIs = [](auto&) { return Fault(); };

/// The save records, each chosen by the first byte: read, validated as the game does, and written again.
struct RecordKind {
    // Empty for a record kept in the preferences; `PlaceRecord` goes by this to choose between the
    // two places.
    std::string_view file;
    /// Where the game keeps it in the preferences instead of a file.
    std::string_view preference;
    Fault (*read)(std::string_view json);
};

// The order is part of the input format, because the first byte modulo the table size picks the
// entry. With ten entries the character `0`, byte 48, picks index 8, `_tutorialPass`. Adding,
// removing or moving an entry changes what stored inputs mean.
const RecordKind kRecords[] = {
    {"ReactivePlayerData.json",
     {},
     [](std::string_view json) {
         return ReadRecord<Orvik::ReactivePlayerData>(json, [](Orvik::ReactivePlayerData& data) {
             data.Validate();
             return Fault();
         });
     }},
    {"PlayerDailyData.json",
     {},
     [](std::string_view json) { return ReadRecord<Orvik::ReactivePlayerDailyData>(json, kAsIs); }},
    {"PlayerWeeklyData.json",
     {},
     [](std::string_view json) { return ReadRecord<Orvik::ReactivePlayerWeeklyData>(json, kAsIs); }},
    {"CurrentEventDays.json",
     {},
     [](std::string_view json) { return ReadRecord<Orvik::EventDayPlayerData>(json, kAsIs); }},
    {"BuilderPlayerData.json",
     {},
     [](std::string_view json) {
         return ReadRecord<Orvik::BuilderPlayerData>(json, [](Orvik::BuilderPlayerData& data) {
             data.Validate();
             return Fault();
         });
     }},
    {"CurrentGameData.json", {}, [](std::string_view json) { return ReadRecord<CustomGameSave>(json, kAsIs); }},
    {{},
     "level_save",
     [](std::string_view json) {
         return ReadRecord<Level>(json, [](const Level& level) {
             // The verdict is dropped on purpose: an unsound level is no fault, and the call is
             // there to run the validator on whatever was read.
             SaveValidator::IsSound(level, kMostTubes);
             return Fault();
         });
     }},
    {{},
     "game_save",
     [](std::string_view json) {
         return ReadRecord<GameSave<BoardState>>(json, [](const GameSave<BoardState>& save) {
             Level level;
             // A save is judged against a level, which is rebuilt here from the inputs of its
             // first state. With no states the level stays as constructed.
             if (!save.States().empty()) level.inputs = save.States().front().inputs;
             // The save is validated only against a level that is itself sound.
             if (SaveValidator::IsSound(level, kMostTubes)) SaveValidator::IsSound(save, level);
             return Fault();
         });
     }},
    {{},
     "_tutorialPass",
     [](std::string_view json) { return ReadRecord<Orvik::BooleanSerializableDictionary>(json, kAsIs); }},
    {{},
     "PlayerProfileModel",
     [](std::string_view json) { return ReadRecord<Orvik::PlayerProfileModel>(json, kAsIs); }},
};

const RecordKind& RecordOf(std::string_view input) {
    // The cast keeps bytes from 128 up from being negative where `char` is signed, which would
    // spoil the index. Empty input picks the first entry.
    return kRecords[input.empty() ? 0 : static_cast<unsigned char>(input.front()) % std::size(kRecords)];
}

void PlaceRecord(std::string_view input, Setup& setup) {
    const RecordKind& kind = RecordOf(input);
    // Skips the selecting byte. The minimum keeps empty input at offset 0, because `substr(1)` on
    // an empty view throws.
    const std::string_view json = input.substr(std::min<std::size_t>(input.size(), 1));
    if (!kind.file.empty()) return WriteFile(setup.folder / kind.file, json);
    SetPreferences(fmt::format("{}\t{}", kind.preference, json), setup);
}

Fault CheckRecord(std::string_view input) {
    // Not used by name, but it has to live until the reader has returned, so that the reader runs
    // inside a world.
    const ScratchWorld world;
    return RecordOf(input).read(input.substr(std::min<std::size_t>(input.size(), 1)));
}

/// The preference file is read, used, written and read again with nothing lost.
Fault CheckPreferenceFile(std::string_view input) {
    std::vector<std::pair<std::string, std::string>> first;
    // A key does not tell the type of its value, so each one is read as integer, float and string,
    // and the three results are compared together.
    const auto snapshot = [] {
        std::vector<std::pair<std::string, std::string>> values;
        for (const std::string& key : Preferences::Keys()) {
            values.emplace_back(key, fmt::format("{}|{}|{}", Preferences::GetInt(key), Preferences::GetFloat(key),
                                                 Preferences::GetString(key)));
        }
        return values;
    };
    Platform::TemporaryFolder place;
    Platform::DataFolder folder(place.Path(), Platform::Survives::ProcessDeath);
    WriteFile(place.Path() / "preferences.json", input);
    // Each call makes a new world over the same folder, so the second one has to load what the
    // first committed to disk. The preferences are staged before the commit, which is what puts
    // them into it.
    const auto run = [&](auto work) {
        World world({.files = &folder, .dataFolder = place.Path(), .echoLevel = std::nullopt});
        work();
        StagePreferences();
        return PerRun<Storage>().CommitNow();
    };
    if (!run([&] {
            // The snapshot comes before the marker is set, and the second run deletes the marker
            // before taking its own, so this addition does not show up as a difference.
            first = snapshot();
            Preferences::SetInt("fuzz_marker", 1);
        })) {
        return "the preferences could not be saved";
    }
    std::vector<std::pair<std::string, std::string>> second;
    run([&] {
        Preferences::Delete("fuzz_marker");
        second = snapshot();
    });
    // Keys, values and the order of the keys all have to match.
    if (first != second) return "the preferences changed on their way through the disk";
    return std::nullopt;
}

/// The assets that remote configuration may replace, read as the game reads a replacement over a copy of the original.
struct AssetKind {
    std::string_view remoteKey;
    Fault (*read)(std::string_view json);
};

// There is one original for each type `T`, loaded with the asset name of the first call. Two
// assets of the same type could therefore not share this function.
template <class T>
Fault ReadOver(std::string_view asset, std::string_view json) {
    // The originals are read once, in the first world: they are the same for every input.
    static const std::shared_ptr<T> original = LoadDataAsset<T>(asset);
    // The input is applied to a copy because the original outlives this call; writing to it would
    // carry one input's changes into the next.
    const std::shared_ptr<T> copy = DeepCopy(*original);
    if (!OverwriteFromJson(*copy, json)) return std::nullopt;
    return RoundTrip(*copy);
}

// As with the records, the position in the table is part of the input format. With five entries
// the character `4`, byte 52, picks index 2, `level_database`.
const AssetKind kAssets[] = {
    {"game_setting", [](std::string_view json) { return ReadOver<Orvik::GameSetting>("data/game_setting", json); }},
    {"shop_database", [](std::string_view json) { return ReadOver<Orvik::ShopDatabase>("data/shop", json); }},
    {"level_database",
     [](std::string_view json) {
         // Level lists are read into an empty list and not over an original, unlike the two assets
         // above.
         Orvik::ListLevel<Level> levels;
         if (!OverwriteFromJson(levels, json)) return Fault();
         for (const Level& level : levels.levels) SaveValidator::IsSound(level, kMostTubes);
         return RoundTrip(levels);
     }},
    {"by_level_condition_interstitial_time_gap",
     [](std::string_view json) { return ReadRecord<Orvik::IntByLevelCollection>(json, kAsIs); }},
    {"by_level_condition_admob_banner_id",
     [](std::string_view json) { return ReadRecord<Orvik::StringByLevelCollection>(json, kAsIs); }},
};

const AssetKind& AssetOf(std::string_view input) {
    return kAssets[input.empty() ? 0 : static_cast<unsigned char>(input.front()) % std::size(kAssets)];
}

void PlaceAsset(std::string_view input, Setup& setup) {
    // Builds the one line of name, tab and value that `PlaceRemoteValues` splits again.
    PlaceRemoteValues(
        fmt::format("{}\t{}", AssetOf(input).remoteKey, input.substr(std::min<std::size_t>(input.size(), 1))), setup);
}

Fault CheckAsset(std::string_view input) {
    const ScratchWorld world;
    return AssetOf(input).read(input.substr(std::min<std::size_t>(input.size(), 1)));
}

Fault CheckConversionData(std::string_view input) {
    const auto entries = Orvik::ReadConversionData(input);
    // Exactly 25 members pass and 26 are a fault. Input that yields no entries is accepted.
    if (entries && entries->size() > 25) return "more members than an analytics event takes";
    return std::nullopt;
}

Fault CheckConsentStrings(std::string_view input) {
    const ScratchWorld world;
    // Each value goes in as a string here, `1` included, whereas `SetPreferences`, the placing
    // half of this target, stores it as a number.
    for (const auto& [key, value] : Entries(input)) Preferences::SetString(key, value);
    // Called only to see it cope with the strings; either answer is fine.
    Orvik::AdmobConsentHelper::IsGDPR();
    // The rule under test: permission for personalised ads must imply permission for ads at all.
    if (Orvik::AdmobConsentHelper::CanShowPersonalizedAds() && !Orvik::AdmobConsentHelper::CanShowAds())
        return "personalised ads without ads";
    return std::nullopt;
}

// These names are arrays and not literals because `PlaceFile` takes its file name as a template
// argument, and a string literal cannot be one.
constexpr char kPlayerData[] = "ReactivePlayerData.json";
constexpr char kDailyData[] = "PlayerDailyData.json";
constexpr char kWeeklyData[] = "PlayerWeeklyData.json";
constexpr char kCurrentEventDays[] = "CurrentEventDays.json";
constexpr char kSpecialEventDays[] = "SpecialEventDays.json";
constexpr char kBuilderData[] = "BuilderPlayerData.json";
constexpr char kCustomSave[] = "CurrentGameData.json";
constexpr char kStoreLedger[] = "local_store.json";
constexpr char kActiveRemote[] = "remote_config_active.json";
constexpr char kDeviceId[] = "device_id";
constexpr char kPreferences[] = "preferences.json";
constexpr char kRemoteConfig[] = "remote_config.json";

// Entries with two members leave `check` null, which makes `Run` start the whole game. Names
// should be unique, since `FindTarget` returns the first match.
const Target kTargets[] = {
    // The whole game on a damaged input.
    {"player-data", PlaceFile<kPlayerData>},
    {"daily-data", PlaceFile<kDailyData>},
    {"weekly-data", PlaceFile<kWeeklyData>},
    {"current-event-days", PlaceFile<kCurrentEventDays>},
    {"special-event-days", PlaceFile<kSpecialEventDays>},
    {"builder-data", PlaceFile<kBuilderData>},
    {"custom-save", PlaceFile<kCustomSave>},
    {"store-ledger", PlaceFile<kStoreLedger>},
    {"active-remote-values", PlaceFile<kActiveRemote>},
    {"device-id", PlaceFile<kDeviceId>},
    {"preferences", PlaceFile<kPreferences>},
    {"preference-values", SetPreferences},
    {"remote-config", PlaceFile<kRemoteConfig>},
    {"remote-values", PlaceRemoteValues},
    {"conversion", PlaceConversionData},
    {"commit-record", PlaceCommitRecord},
    // The readers alone, many times faster.
    {"records", PlaceRecord, CheckRecord},
    {"preference-file", PlaceFile<kPreferences>, CheckPreferenceFile},
    {"remote-assets", PlaceAsset, CheckAsset},
    {"conversion-data", PlaceConversionData, CheckConversionData},
    {"consent-strings", SetPreferences, CheckConsentStrings},
};

}  // namespace

std::string ReadInput(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // A file that cannot be opened gives an empty string and no error, which `ChangePreferences`
    // relies on for a missing preferences file.
    return {std::istreambuf_iterator<char>(stream), {}};
}

std::span<const Target> Targets() { return kTargets; }

// The result points into the static table, so it stays valid for the whole run and must not be
// freed. An unknown name gives null.
const Target* FindTarget(std::string_view name) {
    const auto found = std::ranges::find(kTargets, name, &Target::name);
    return found == std::end(kTargets) ? nullptr : &*found;
}

Fault StartWith(const Target& target, std::string_view input) {
    const Platform::TemporaryFolder place;
    Setup setup{.folder = place.Path()};
    // The player is copied afresh for each input, so nothing an earlier input left behind can
    // affect this one. The copy comes before `place`, which overwrites or edits some of these
    // files.
    for (const fs::directory_entry& file : fs::directory_iterator(InputsFolder() / "player"))
        fs::copy_file(file.path(), setup.folder / file.path().filename());
    target.place(input, setup);
    // The second start finds what the first has cached, moved aside or saved.
    for (const std::string_view start : {"first", "second"}) {
        // The input is placed once and not again between the starts. A fault in the first start
        // ends the test, and the message says which start it was.
        if (const Fault fault = FaultOf(StartGame(setup))) return fmt::format("the {} start: {}", start, *fault);
    }
    return std::nullopt;
}

Fault Run(const Target& target, std::string_view input) {
    return target.check ? target.check(input) : StartWith(target, input);
}

}  // namespace Brannoc::Fuzz
