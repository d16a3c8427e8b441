/*
 * Checks the random helpers statistically, by drawing often enough that a bias would show.
 */
#include "foundation/random/random_draws.h"

#include "support/engine/world_test.h"

namespace Orvik::OrvikExtensions {
namespace {

using RandomDrawsTest = WorldTest;

TEST_F(RandomDrawsTest, ARateOfZeroNeverPassesAndOneAlwaysDoes) {
    for (int draw = 0; draw < 100'000; ++draw) ASSERT_TRUE(!GetByRate(0) && GetByRate(1));
}

TEST_F(RandomDrawsTest, AShuffleGivesEveryOrderAlike) {
    std::map<std::vector<int>, int> orders;
    for (int draw = 0; draw < 6000; ++draw) ++orders[ShuffledIndexList(3)];
    EXPECT_EQ(Count(orders), 6);
    // 6000 draws over 6 orders average 1000 each. The standard deviation is about 29, so a margin
    // of 120 rarely fails by chance.
    for (const auto& [order, times] : orders) EXPECT_NEAR(times, 1000, 120);
    EXPECT_TRUE(ShuffledIndexList(-1).empty());
}

}  // namespace
}  // namespace Orvik::OrvikExtensions
