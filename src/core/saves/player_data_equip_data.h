#pragma once

#include "foundation/prelude.h"

namespace Orvik {

/// The items of one kind of equipment that the player owns, and those in use.
struct PlayerDataEquipData {
    std::vector<int> equipped;
    std::vector<int> availables;
    /// Which kind this is: its position in the player's `equipData`.
    int EnumKey = 0;

    bool CheckEquipped(int index) const;
    bool CheckAvailable(int index) const;
    int GetCurrent() const { return GetSwitchValue(0); }
    int GetSwitchValue(int defaultVal) const { return equipped.empty() ? defaultVal : equipped.front(); }

    void Add(int index);
    /// False for an item that is not owned.
    bool ToggleEquipped(int index);
    /// Makes it the only item in use.
    void Switch(int index);
    /// Unlike those two it tells nobody. With `fill` the item is first given to the player.
    bool SetEquipped(int index, bool value, bool fill);

    ENGINE_RECORD(PlayerDataEquipData, (equipped, availables))
};

}  // namespace Orvik
