/*
 * Checks random picks that follow weights, by integer tables, float tables and product parameters.
 * Shares are tested statistically; the edge cases, such as zero totals and draws on the upper
 * limit, have exact answers.
 */
#include "foundation/collections/weighted_picks.h"

#include "economy/products/product.h"
#include "foundation/records/array_records.h"
#include "support/engine/world_test.h"

namespace Orvik {
namespace {

using WeightedPicksTest = WorldTest;

TEST_F(WeightedPicksTest, ChancesFollowTheWeights) {
    std::vector<Product> products(3);
    products[0].parameter = 1;
    products[1].parameter = 0;
    products[2].parameter = 3;
    std::array<int, 3> picks{};
    for (int i = 0, index = 0; i < 2000; ++i) {
        // The pick's place comes back through index, which is then counted.
        OrvikExtensions::TakeByWeight(products, index);
        ++picks.at(index);
        ++picks.at(ArrayInt({1, 0, 3}).GetRandom());
    }
    EXPECT_EQ(picks[1], 0);
    // Two picks in each of 2000 rounds make 4000, and a weight of 1 out of 4 should take 1000. The
    // standard deviation is about 27, so a margin of 120 hardly ever fails by chance.
    EXPECT_NEAR(picks[0], 1000, 120);
}

TEST_F(WeightedPicksTest, ADrawThatEqualsTheTotalPicksTheLastEntryWithWeight) {
    // With so small a total, about half of all draws round up to it.
    const std::vector<float> weights{0, std::numeric_limits<float>::denorm_min(), 0};
    // The entry after it has no weight, so a draw on the limit must not fall through to index 2.
    // Fifty draws make it all but certain that the limit is hit.
    for (int i = 0; i < 50; ++i) ASSERT_EQ(DrawWeightedIndex(weights), 1);
}

TEST_F(WeightedPicksTest, WithoutWeightOnlyALoneEntryIsPicked) {
    const std::vector<int> items{7, 8};
    EXPECT_EQ(OrvikExtensions::TakeByWeight(std::vector{7}, {0}), 7);
    EXPECT_EQ(ArrayInt(std::vector{0, 0}).GetRandom(), -1);
    EXPECT_THROW(RotateExtensions::TakeByWeight(std::vector<Product>()), std::out_of_range);
    EXPECT_THROW(OrvikExtensions::TakeByWeight(items, {0, 0}), std::out_of_range);
    EXPECT_EQ(Log::CountOf("Error:GetByWeight"), 2);
    // A float table without weight gives the first item, where the bare {0, 0} above throws.
    EXPECT_EQ(OrvikExtensions::TakeByWeight(items, std::vector<float>{0, 0}), 7);
}

TEST_F(WeightedPicksTest, UniquePicksUseUpTheirWeights) {
    const std::vector<int> items{7, 8, 9};
    std::vector<int> weights{5, 0, 5};
    // A picked item's weight is set to 0 in the caller's list, which keeps it from being drawn
    // again. Asking for 4 of 3 items is logged, and the sequence ends once no weight is left.
    EXPECT_THAT(RotateExtensions::TakeUniqueByWeight(items, weights, 4).ToList(), testing::UnorderedElementsAre(7, 9));
    EXPECT_THAT(weights, testing::Each(0));
    EXPECT_EQ(Log::CountOf("take > arrs.Count"), 1);
}

}  // namespace
}  // namespace Orvik
