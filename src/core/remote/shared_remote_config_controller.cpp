/*
 * Merges the configured defaults into one list with an index by key, and holds the by-level tables
 * parsed from remote texts. A look-up of a default goes through `FindDefault`, which sets off the
 * merge; a look-up by level goes through `FindTable` and falls back to the caller's own default.
 * The tables are empty until `ResolveDataByLevel` has run, and each run replaces them. The fetch
 * status and the `OnInitialized` action sit in a `PerRun` state, so the static accessors need no
 * instance.
 */
#include "core/remote/shared_remote_config_controller.h"

#include "core/kernel/kernel.h"
#include "core/logging/ui_debug_log.h"
#include "core/remote/remote_config_controller.h"
#include "core/remote/remote_config_helper.h"
#include "sdk/analytics/fire_base_controller.h"

namespace Orvik {

ENGINE_REGISTER(SharedRemoteConfigController);

namespace {

// Kept outside the controller, so that the status and the subscribers do not depend on which
// instance is current.
struct RemoteState {
    ConfigFetchStatus fetchStatus = ConfigFetchStatus::NotStarted;
    BooleanAction onInitialized;
};

// The error sent to `fireBase` names only the key; the text itself goes to the log alone.
void ReportBadTable(RemoteConfigKey key, const std::string& text) {
    const DataError error(fmt::format("the remote value {} is not a by-level table", EnumName(key)));
    Kernel::kernel()->fireBase->LogCrashException(error);
    Log::Error(error.what());
    Log::Error(fmt::format("{}:{}", EnumName(key), text));
}

template <class T>
std::vector<ByLevelCollectionRemote<T>> LoadTables(const std::vector<RemoteConfigKey>& keys) {
    std::vector<ByLevelCollectionRemote<T>> tables;
    for (const RemoteConfigKey key : keys) {
        // The reference holds only until the next `emplace_back`, which may move the elements.
        ByLevelCollection<T>& table = tables.emplace_back(key);
        const std::string text = RemoteConfigHelper::GetValueString(key, false);
        // An empty text means that there is no table to read, and is not reported. The key keeps
        // its entry either way.
        if (!text.empty() && !OverwriteFromJson(table, text)) ReportBadTable(key, text);
    }
    return tables;
}

// If a key was listed twice, the first table wins. The pointer leads into the vector, so it must
// not be kept across a call of `ResolveDataByLevel`.
template <class Table>
const Table* FindTable(const std::vector<Table>& tables, RemoteConfigKey key) {
    const auto found = std::ranges::find(tables, key, &Table::key);
    return found == tables.end() ? nullptr : &*found;
}

}  // namespace

Ref<SharedRemoteConfigController> SharedRemoteConfigController::Current() {
    const Ref<Kernel> host = Kernel::kernel();
    return host && host->fireBase ? host->fireBase->remoteConfigController : nullptr;
}

ConfigFetchStatus SharedRemoteConfigController::FetchStatus() { return PerRun<RemoteState>().fetchStatus; }
void SharedRemoteConfigController::SetFetchStatus(ConfigFetchStatus status) {
    PerRun<RemoteState>().fetchStatus = status;
}

BooleanAction& SharedRemoteConfigController::OnInitialized() { return PerRun<RemoteState>().onInitialized; }

// The merge runs once, so later changes to the lists or the asset do not reach its result.
const SharedRemoteConfigController::Defaults& SharedRemoteConfigController::AllDefaultConfigs() {
    if (allDefaultConfigs_) return *allDefaultConfigs_;

    Defaults& all = allDefaultConfigs_.emplace();
    // The list owns a copy of each default, and the index points at that copy, which stays put
    // when the vector grows. `emplace` keeps the first entry for a key, so the order of the loops
    // below is the order of precedence.
    const auto add = [&]<class Default>(const Default& config) {
        all.push_back(std::make_shared<Default>(config));
        defaultsByKey_.emplace(config.GetKey(), all.back().get());
    };
    for (const RemoteConfigDefaultByKey& config : defaultConfigs) add(config);
    if (defaultRemoteDatabase) {
        for (const RemoteConfigDefaultByKey& config : defaultRemoteDatabase->defaultConfigs) {
            // Without this test an overridden default of the asset would still stand in the list,
            // though the index would ignore it.
            if (!HasDefaultFor(defaultConfigs, config.key)) add(config);
        }
    }
    for (const RemoteConfigDefaultByString& config : defaultConfigs2) {
        // A JSON default without a text asset stays out of the merge; the string overload of
        // `GetDefault` can still find it.
        if (config.dataType != DataType::Json || !config.jsonTextAsset.empty()) add(config);
    }
    return all;
}

const BaseRemoteConfigDefault* SharedRemoteConfigController::FindDefault(std::string_view key) {
    // Called for its side effect: the index is empty until the merge has run.
    AllDefaultConfigs();
    const auto found = defaultsByKey_.find(key);
    return found == defaultsByKey_.end() ? nullptr : found->second;
}

// The key is looked up by its name, so an entry of `defaultConfigs2` filed under the same name can
// answer too.
const BaseRemoteConfigDefault* SharedRemoteConfigController::GetDefault(RemoteConfigKey key, bool log) {
    const BaseRemoteConfigDefault* config = FindDefault(EnumName(key));
    if (!config && log) {
        UIDebugLog::LogError("not found remote config " + EnumName(key) +
                                 "(so it  also cannot  receive playerpref value from remote, please set it)",
                             LogType::Service);
    }
    return config;
}

const BaseRemoteConfigDefault* SharedRemoteConfigController::GetDefault(std::string_view key) {
    if (const BaseRemoteConfigDefault* config = FindDefault(key)) return config;
    // Reaches the entries that the merge left out. The result points into `defaultConfigs2` itself
    // and not at a copy, so it lasts only as long as that vector is unchanged.
    const auto unmerged = std::ranges::find(defaultConfigs2, key, &RemoteConfigDefaultByString::key);
    if (unmerged != defaultConfigs2.end()) return &*unmerged;
    UIDebugLog::LogError(fmt::format("not found remote config {}", key), LogType::Service);
    return nullptr;
}

// Both lists are replaced whole, so a key that is missing from the new arguments loses its table.
void SharedRemoteConfigController::ResolveDataByLevel(const std::vector<RemoteConfigKey>& intKeys,
                                                      const std::vector<RemoteConfigKey>& stringKeys) {
    listIntCollection_ = LoadTables<int>(intKeys);
    listStringCollection_ = LoadTables<std::string>(stringKeys);
}

const IntByLevelCollectionRemote* SharedRemoteConfigController::GetIntCollectionByKey(RemoteConfigKey key) const {
    return FindTable(listIntCollection_, key);
}

const StringByLevelCollectionRemote* SharedRemoteConfigController::GetStringCollectionByKey(RemoteConfigKey key) const {
    return FindTable(listStringCollection_, key);
}

// For a key that was not among the last `intKeys`, a `defaultValue` of 5 gives 5 at every level.
int SharedRemoteConfigController::GetValueByLevel(RemoteConfigKey collectionKey, int level, int defaultValue) const {
    const auto* table = GetIntCollectionByKey(collectionKey);
    return table ? table->ValueAt(level, defaultValue) : defaultValue;
}

// Searches only the tables loaded through `stringKeys`; one loaded as integers is not found here.
std::string SharedRemoteConfigController::GetValueByLevel(RemoteConfigKey collectionKey, int level,
                                                          const std::string& defaultValue) const {
    const auto* table = GetStringCollectionByKey(collectionKey);
    return table ? table->ValueAt(level, defaultValue) : defaultValue;
}

// With two arguments the second is the default and not a level: `GetValueByLevel(key, 3)` falls
// back to 3.
int SharedRemoteConfigController::GetValueByLevel(RemoteConfigKey collectionKey, int defaultValue) const {
    return GetValueByLevel(collectionKey, FireBaseController::UserPropertyLevel(), defaultValue);
}

std::string SharedRemoteConfigController::GetValueByLevel(RemoteConfigKey collectionKey,
                                                          const std::string& defaultValue) const {
    return GetValueByLevel(collectionKey, FireBaseController::UserPropertyLevel(), defaultValue);
}

}  // namespace Orvik
