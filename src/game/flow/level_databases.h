#pragma once

#include "core/preferences/player_prefs.h"
#include "core/remote/remote_database.h"

/// Where levels come from. `T` is the game's level, a `BaseLevel`.

namespace Orvik {

/// An index in [from, count) that is always the same for the same seed.
int SeededLevelIndex(int seed, int from, int count);

/// The levels in the order of play. Past its end, each index stands for one of the earlier levels.
template <class T>
class BaseLevelDatabase : public DataAsset {
public:
    /// The first level that may come again.
    int startLoopRandomFrom = 5;
    std::vector<T> levels;

    /// Raises `std::out_of_range` for a negative index and for an empty list.
    virtual T GetLevel(int i) const { return i < Count(levels) ? levels.at(i) : GetLevelRandom(i); }
    T GetLevelRandom(int i) const { return levels.at(SeededLevelIndex(i, startLoopRandomFrom, Count(levels))); }
    T GetLevelClone(int i) const { return GetLevel(i); }

    ENGINE_TEMPLATE_TYPE(BaseLevelDatabase, DataAsset, (startLoopRandomFrom, levels))
};

template <class T>
struct ListLevel {
    std::vector<T> levels;

    ENGINE_TEMPLATE_TYPE(ListLevel, void, (levels))
};

/// The remote JSON text of replacement levels, and the preference that keeps it for later runs.
class BaseRemoteLevelDatabase {
public:
    virtual ~BaseRemoteLevelDatabase() = default;

    static RemoteConfigDatabaseKey RemoteKey() { return RemoteConfigDatabaseKey::level_database; }
    static Orvik::PlayerPrefString PlayerPrefString() { return Orvik::PlayerPrefString(EnumName(RemoteKey())); }

    void LoadRemote();
    /// Reads the cached text. One that does not parse changes nothing.
    void ResolveDatabase();
    /// Deletes the cached text.
    void Clear() { PlayerPrefString().Clear(); }

private:
    virtual bool HasLevels() const = 0;
    virtual bool ReadLevels(std::string_view json) = 0;
    virtual void DropLevels() = 0;
};

template <class T>
class RemoteLevelDatabase : public BaseRemoteLevelDatabase, public ListLevel<T> {
public:
    /// The first level with that `id`.
    std::optional<T> GetReplaceLevel(int i) const {
        const auto level = std::ranges::find(this->levels, i, &T::id);
        return level != this->levels.end() ? std::optional<T>(*level) : std::nullopt;
    }

private:
    bool HasLevels() const override { return !this->levels.empty(); }
    bool ReadLevels(std::string_view json) override { return OverwriteFromJson<ListLevel<T>>(*this, json); }
    void DropLevels() override { this->levels.clear(); }
};

}  // namespace Orvik
