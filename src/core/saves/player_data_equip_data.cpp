/*
 * Tracks which items are owned and which are in use, and publishes an update when `ToggleEquipped`
 * or `Switch` changes the selection.
 */
#include "core/saves/player_data_equip_data.h"

#include "core/events/subject_controller.h"

namespace Orvik {

ENGINE_REGISTER(PlayerDataEquipData);

bool PlayerDataEquipData::CheckEquipped(int index) const { return std::ranges::count(equipped, index) > 0; }

bool PlayerDataEquipData::CheckAvailable(int index) const { return std::ranges::count(availables, index) > 0; }

void PlayerDataEquipData::Add(int index) {
    if (!CheckAvailable(index)) availables.push_back(index);
}

bool PlayerDataEquipData::ToggleEquipped(int index) {
    // Without `fill` an item that is not owned is refused, and no event goes out.
    if (!SetEquipped(index, !CheckEquipped(index), false)) return false;
    SubjectController::OnEquipDataUpdate().Publish({EnumKey, index, EquipDataUpdateType::Switch});
    return true;
}

void PlayerDataEquipData::Switch(int index) {
    equipped = {index};
    SubjectController::OnEquipDataUpdate().Publish({EnumKey, index, EquipDataUpdateType::Switch});
}

bool PlayerDataEquipData::SetEquipped(int index, bool value, bool fill) {
    // Must come before the ownership test, which then passes.
    if (fill) Add(index);
    if (!CheckAvailable(index)) return false;

    if (!value) {
        std::erase(equipped, index);
    } else if (!CheckEquipped(index)) {
        // Appended, so the current item stays first: equipping 7 after 3 gives {3, 7}, and
        // `GetCurrent` still returns 3.
        equipped.push_back(index);
    }
    return true;
}

}  // namespace Orvik
