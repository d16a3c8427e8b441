#pragma once

#include "game/flow/level_databases.h"
#include "game/rings/levels/level.h"

namespace Brannoc {

/// The game's levels in the order of play. After the last, it goes on for ever with random ones of the later levels.
class LevelDatabase : public BaseLevelDatabase<Level> {
public:
    static constexpr int kFirstEndlessLevel = 200;

    /// A compact form for importing: the slots of all tubes but the extra one, in one list.
    struct SerializedLevel {
        int id = 0;
        std::vector<int> data;

        Level ToLevel() const;

        ENGINE_RECORD(SerializedLevel, (id, data))
    };

    struct LevelCollection {
        std::vector<SerializedLevel> levels;

        ENGINE_RECORD(LevelCollection, (levels))
    };

    Level GetLevel(int i) const override;

    ENGINE_TYPE(LevelDatabase, BaseLevelDatabase, ())
};

}  // namespace Brannoc
