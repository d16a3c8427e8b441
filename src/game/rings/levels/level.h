#pragma once

#include "core/utilities/game_record_bases.h"
#include "foundation/records/base_level.h"
#include "game/rings/prelude.h"

namespace Brannoc {

/// A stored tube: its colours from the bottom, where 0 is a free slot.
struct ArrayInt {
    std::vector<int> values;

    ArrayInt() = default;
    ArrayInt(int value1, int value2, int value3, int value4) : values{value1, value2, value3, value4} {}
    explicit ArrayInt(std::vector<int> slots) : values(std::move(slots)) {}

    static ArrayInt EmptyTube() { return {0, 0, 0, 0}; }
    ArrayInt Clone() const { return *this; }

    /// The same record as the block puzzle reads it: a piece, or weights to draw an index by.
    int Color() const { return values.at(0); }
    int RootPoint() const { return values.at(1); }
    int SpawnPoint() const { return values.at(2); }
    int GetRandom() const;

    friend bool operator==(const ArrayInt&, const ArrayInt&) = default;

    ENGINE_RECORD(ArrayInt, (values))
};

class Level : public BaseLevel {
public:
    /// The tubes in slot order. The last is the extra tube, which is hidden until a booster adds it.
    std::vector<ArrayInt> inputs;

    std::unique_ptr<BaseLevel> Clone() const override { return std::make_unique<Level>(*this); }
    bool IsNotValid() const override { return inputs.empty(); }

    ENGINE_TYPE(Level, BaseLevel, (inputs))
};

/// One position in the undo history. It has as many tubes as its level, the extra one included.
struct BoardState : BaseBoardState {
    std::vector<ArrayInt> inputs;

    BoardState Clone() const { return *this; }

    friend bool operator==(const BoardState&, const BoardState&) = default;

    ENGINE_TYPE(BoardState, BaseBoardState, (inputs))
};

/// This game saves nothing besides the framework's records.
struct CustomGameSave : BaseCustomGameSave {
    void Validate() {}

    ENGINE_TYPE(CustomGameSave, BaseCustomGameSave, ())
};

}  // namespace Brannoc
