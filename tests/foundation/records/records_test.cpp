/*
 * Pins down how small integer records compare, serialize and convert, and how tables and reactive
 * arrays built on them behave at their edges.
 */
#include <unordered_set>

#include "foundation/records/int_records.h"
#include "foundation/records/reactive_properties.h"
#include "support/engine/world_test.h"

namespace Orvik {
namespace {

using RecordsTest = WorldTest;

TEST_F(RecordsTest, EqualPairsAreOneKeyWhateverExtendsThem) {
    // The triple is cut down to its base pair (1, 2), so its 9 plays no part. Order counts, which
    // leaves (1, 2) and (2, 1).
    EXPECT_EQ((std::unordered_set<IntInt>{{1, 2}, {1, 2}, IntIntInt(1, 2, 9), {2, 1}}).size(), 2u);
}

TEST_F(RecordsTest, StoredFormListsBaseFieldsFirst) {
    EXPECT_EQ(ToJson(Int5(std::vector{1, 2, 3, 4, 5})), R"({"value":1,"value2":2,"value3":3,"value4":4,"value5":5})");
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    EXPECT_EQ(ToJson(IntIntFloat(Vec3(2.5f, 3.5f, 0.25f))), R"({"value":2,"value2":4,"value3":0.25})");
    EXPECT_THROW(Int5(std::vector{1, 2, 3, 4}), std::out_of_range);
}

TEST_F(RecordsTest, AnEndlessTableRepeatsItsLastValueAndThenGrows) {
    const IntArrayInfinitive costs{{10, 20, 30}};
    EXPECT_EQ(costs[3], 30);
    // Past the end the last step of 10 goes on after one repeat: 30, 30, 40, 50.
    EXPECT_EQ(costs[5], 50);
    // Sums the four entries before index 4: 10 + 20 + 30 + 30.
    EXPECT_EQ(costs.AmountToLevel(4), 90);
    EXPECT_THROW(costs[-1], std::out_of_range);
    // A single entry gives no step to grow by.
    EXPECT_THROW(IntArrayInfinitive{{10}}[1], std::out_of_range);
}

TEST_F(RecordsTest, AReactiveArrayIsStoredAsItsValue) {
    ArrayIntReactiveProperty property;
    EXPECT_EQ(property.GetString(), "null");
    ASSERT_TRUE(OverwriteFromJson(property, R"({"value":{"values":[4,0,12]}})"));
    EXPECT_EQ(property.GetString(), "4-0-12");
}

}  // namespace
}  // namespace Orvik
