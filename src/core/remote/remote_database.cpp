/*
 * Builds a data asset by laying remote JSON over a registered original. `LoadRemote` puts the text
 * into a preference and `ResolveDatabase` builds from that preference, so until remote values are
 * ready the text of an earlier run serves.
 */
#include "core/remote/remote_database.h"

#include "core/preferences/player_prefs.h"
#include "core/remote/remote_config_helper.h"
#include "sdk/analytics/fire_base_controller.h"

namespace Orvik {

ENGINE_REGISTER(BaseRemoteDatabaseScript, JsonRemoteDatabase);

namespace {

PlayerPrefString CacheOf(RemoteConfigDatabaseKey key) { return PlayerPrefString(EnumName(key)); }

}  // namespace

void JsonRemoteDatabase::Register(std::shared_ptr<DataAsset> origin) {
    // Types must match exactly; a null or other asset leaves the earlier original in place.
    if (origin && &origin->GetType() == &GetDatabaseType()) originDatabase_ = std::move(origin);
}

void JsonRemoteDatabase::Clear() { CacheOf(remoteKey).Clear(); }

void JsonRemoteDatabase::LoadRemote() {
    if (!FireBaseController::FireBaseRemoteReady()) return ResolveDatabase();

    const std::string key = EnumName(remoteKey);
    if (!RemoteConfigHelper::HasKey(key)) {
        Clear();
        remoteDatabase_ = nullptr;
        return;
    }

    const std::string text = RemoteConfigHelper::GetValueString(key);
    PlayerPrefString cache = CacheOf(remoteKey);
    // Unchanged text keeps the existing copy instead of building a new one.
    if (remoteDatabase_ && text == cache.Value()) return;
    cache.SetValue(text);
    ResolveDatabase();
}

void JsonRemoteDatabase::ResolveDatabase() {
    const std::string text = CacheOf(remoteKey).Value();
    if (text.empty() || !originDatabase_) {
        remoteDatabase_ = nullptr;
        return;
    }
    // Working on a deep copy keeps the original unchanged for the next rebuild.
    remoteDatabase_ = DeepCopy(*originDatabase_);
    remoteDatabase_->SetAssetName(originDatabase_->AssetName());
    if (!OverwriteFromJson(*remoteDatabase_, text))
        Log::Warning("ignoring the malformed remote " + EnumName(remoteKey));
}

}  // namespace Orvik
