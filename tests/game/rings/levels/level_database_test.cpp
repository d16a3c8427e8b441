/*
 * Checks which level is served past the end of the list, and how the compact form unpacks into
 * tubes.
 */
#include "game/rings/levels/level_database.h"

#include <set>

#include "support/engine/world_test.h"

namespace Brannoc {
namespace {

using LevelDatabaseTest = WorldTest;

TEST_F(LevelDatabaseTest, PastTheEndLevelsAreDrawnFromTheLaterOnes) {
    // With 204 levels only 200 to 203 may be drawn, so all four must turn up in 100 draws. With
    // 150 the pool starts at 5.
    for (const auto [count, first] : {std::pair{204, 200}, {150, 5}}) {
        LevelDatabase database;
        for (int id = 0; id < count; ++id) database.levels.emplace_back().id = id;
        EXPECT_EQ(database.GetLevel(count - 1).id, count - 1);

        std::set<int> drawn;
        for (int i = 0; i < 100; ++i) drawn.insert(database.GetLevel(count).id);
        EXPECT_GE(*drawn.begin(), first);
        EXPECT_GE(drawn.size(), 4u);
    }
}

TEST_F(LevelDatabaseTest, TheCompactFormDropsAPartTubeAndGainsTheExtraOne) {
    // Nine values make two tubes of four. The lone 7 is dropped and an empty tube is added.
    const Level level = LevelDatabase::SerializedLevel{0, {1, 2, 1, 2, 2, 1, 0, 0, 7}}.ToLevel();
    EXPECT_EQ(ToJson(level), R"({"id":0,"inputs":[{"values":[1,2,1,2]},{"values":[2,1,0,0]},{"values":[0,0,0,0]}]})");
}

}  // namespace
}  // namespace Brannoc
