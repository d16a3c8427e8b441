/*
 * Keeps one int per enum member in a flat list and reaches it through a key-to-slot map built from
 * the enum's values. Reads and writes share one bounds-checked lookup, so a bad key never touches
 * the list.
 */
#include "game/flow/game_save.h"

namespace Orvik {

ENGINE_REGISTER(BaseGameSave);

// The list can take its size from remap because that member is declared first. The history length
// is at least 1, or AddState would drop the very board it had just added.
BaseGameSave::BaseGameSave(const TypeInfo& enumType, int maxState)
    : remap(KeysOf(enumType)), properties(remap.size()), maxState(std::max(maxState, 1)) {}

std::vector<int> BaseGameSave::KeysOf(const TypeInfo& enumType) {
    std::vector<int> keys;
    keys.reserve(enumType.members.size());
    for (const EnumMember& member : enumType.members) keys.push_back(member.value);
    return keys;
}

std::optional<int> BaseGameSave::SlotOf(int key) const {
    if (key >= 0 && key < Count(remap) && remap[key] >= 0 && remap[key] < Count(properties)) return remap[key];
    Log::Error("not valid,dirty,only for safe production");
    return std::nullopt;
}

int BaseGameSave::operator[](int key) const {
    const std::optional<int> slot = SlotOf(key);
    return slot ? properties[*slot] : 0;
}

void BaseGameSave::Set(int key, int value) {
    if (const std::optional<int> slot = SlotOf(key)) properties[*slot] = value;
}

}  // namespace Orvik
