#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// A member's name is the remote key of a JSON text, and the preference that caches it.
ENGINE_ENUM(RemoteConfigDatabaseKey, game_setting, shop_database, level_database);

/// Offers the host a replacement for one of its data assets.
class BaseRemoteDatabaseScript : public Component {
public:
    virtual const TypeInfo& GetDatabaseType() const = 0;
    /// Null while the asset itself is to be used.
    virtual std::shared_ptr<DataAsset> GetDatabase() const = 0;
    virtual void Clear() = 0;
    virtual void LoadRemote() = 0;
    virtual void Register(std::shared_ptr<DataAsset> origin) = 0;

    ENGINE_TYPE(BaseRemoteDatabaseScript, Component, ())
};

/// The replacement is a copy of the asset, with the fields that a remote JSON text names overwritten. The text is
/// cached, so later runs have the copy from their start.
class JsonRemoteDatabase : public BaseRemoteDatabaseScript {
public:
    RemoteConfigDatabaseKey remoteKey = RemoteConfigDatabaseKey::game_setting;

    std::shared_ptr<DataAsset> GetDatabase() const override { return remoteDatabase_; }
    /// Deletes the cached text.
    void Clear() override;
    void LoadRemote() override;
    /// Ignores an asset that is not exactly of the type.
    void Register(std::shared_ptr<DataAsset> origin) override;
    /// Makes the copy from the cached text. A text that does not parse leaves it equal to the asset.
    void ResolveDatabase();

private:
    std::shared_ptr<DataAsset> remoteDatabase_;
    std::shared_ptr<DataAsset> originDatabase_;

    ENGINE_TYPE(JsonRemoteDatabase, BaseRemoteDatabaseScript, (remoteKey))
};

template <class T>
class BaseRemoteDatabase : public JsonRemoteDatabase {
public:
    const TypeInfo& GetDatabaseType() const override { return TypeOf<T>(); }
    std::shared_ptr<T> RemoteDatabase() const { return std::static_pointer_cast<T>(GetDatabase()); }

    ENGINE_TEMPLATE_TYPE(BaseRemoteDatabase, JsonRemoteDatabase, ())
};

}  // namespace Orvik
