/*
 * Checks typed values stored under preference keys: what a default does, when a change is
 * reported, and what a restart or damaged text leaves. Each wrapper reads its key when it is
 * built, so a test checks the stored state by building a second wrapper on the same key.
 */
#include "core/preferences/player_prefs.h"

#include "engine/storage/preferences.h"
#include "support/engine/world_test.h"

namespace Orvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PlayerPrefsTest = WorldTest;

TEST_F(PlayerPrefsTest, AnIntegerKeepsItsFirstDefaultAndReportsOnlyChanges) {
    EXPECT_EQ(PlayerPrefInt("count", 7).Value(), 7);
    EXPECT_EQ(PlayerPrefInt("count ", 3).Value(), 3) << "a trailing blank makes another key";
    // The first wrapper stored its default 7, so this 9 has no effect.
    PlayerPrefInt count("count", 9);
    std::vector<int> changes;
    count.OnChanged = [&](int value) { changes.push_back(value); };

    count.SetValue(7);
    // 7 already counts as true, so nothing changes and nothing is reported; false later turns 8
    // into 0.
    count.SetBoolValue(true);
    count.SetValue(8);
    count.SetBoolValue(false);
    EXPECT_THAT(changes, ElementsAre(8, 0));

    PlayerPrefInt(PlayerPrefEnum::played).SetValue(1);
    EXPECT_TRUE(Preferences::Has("extra_played"));
}

TEST_F(PlayerPrefsTest, ALongSurvivesARestartExactly) {
    // Odd and above 2^53, so a trip through a double would lose the final 1.
    constexpr std::int64_t kTicks = 639'345'024'000'000'001;
    PlayerPrefLong("ticks").SetValue(kTicks);
    RunFrames();
    Restart();
    EXPECT_EQ(PlayerPrefLong("ticks").Value(), kTicks);

    Preferences::SetString("ticks", "soon");
    EXPECT_THROW(PlayerPrefLong("ticks"), DataError);
}

TEST_F(PlayerPrefsTest, AListReadsBackWhenEmptyAndAsItsDefaultWhenDamaged) {
    PlayerPrefListInt list("list");
    EXPECT_TRUE(list.AddDistinct(3));
    EXPECT_TRUE(list.AddDistinct(5));
    EXPECT_FALSE(list.AddDistinct(3));
    EXPECT_EQ(Preferences::GetString("list"), "3,5");

    list.Remove(3);
    list.RemoveAll(5);
    // An emptied list is a stored value of its own and must not fall back to {1}, unlike the
    // damaged text below.
    EXPECT_THAT(PlayerPrefListInt("list", {1}).Current, IsEmpty());

    Preferences::SetString("list", "3,x");
    EXPECT_THAT(PlayerPrefListInt("list", {1}).Current, ElementsAre(1));
}

}  // namespace
}  // namespace Orvik
