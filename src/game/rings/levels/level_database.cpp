#include "game/rings/levels/level_database.h"

#include "game/rings/rules/tube_rules.h"

namespace Brannoc {

ENGINE_REGISTER(LevelDatabase, LevelDatabase::SerializedLevel, LevelDatabase::LevelCollection);

Level LevelDatabase::GetLevel(int i) const {
    const int count = Count(levels);
    if (i < count) return BaseLevelDatabase::GetLevel(i);
    // With too few levels for an endless pool the draw lies past the end, where it seeds the general rule.
    const auto [from, to] = std::minmax(kFirstEndlessLevel, count);
    return BaseLevelDatabase::GetLevel(Random::Range(from, to));
}

Level LevelDatabase::SerializedLevel::ToLevel() const {
    Level level;
    for (auto slot = data.begin(); data.end() - slot >= Rules::kCapacity; slot += Rules::kCapacity) {
        level.inputs.emplace_back(std::vector(slot, slot + Rules::kCapacity));
    }
    level.inputs.push_back(ArrayInt::EmptyTube());
    return level;
}

}  // namespace Brannoc
