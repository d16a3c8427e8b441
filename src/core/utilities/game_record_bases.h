#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// The base of what a game saves besides the framework's records.
struct BaseCustomGameSave {
    ENGINE_RECORD(BaseCustomGameSave, ())
};

/// The base of one position of a game's board.
struct BaseBoardState {
    friend bool operator==(const BaseBoardState&, const BaseBoardState&) = default;

    ENGINE_RECORD(BaseBoardState, ())
};

}  // namespace Orvik
