/*
 * Checks searches in lists and tables of pairs, and the text form of product lists. The tables are
 * small enough to follow by hand, and several hold two possible matches so that the order of the
 * search shows. Product text is five numbers per entry, and it is parsed when the sequence is read
 * rather than when it is made.
 */
#include "foundation/collections/list_queries.h"

#include "foundation/collections/product_lists.h"
#include "support/engine/world_test.h"

namespace Orvik::OrvikExtensions {
namespace {

using ListQueriesTest = WorldTest;
using testing::ElementsAre;

TEST_F(ListQueriesTest, AListGoesOnByItsLastStep) {
    // The last step is 20 - 10 = 10, so the list goes on with 30 and 40. It isn't continued
    // backwards to 0, and a last step of 0, as in {3, 3}, leads nowhere.
    EXPECT_TRUE(IsListContains({5, 10, 20}, 40, true));
    EXPECT_FALSE(IsListContains({5, 10, 20}, 40, false));
    EXPECT_FALSE(IsListContains({5, 10, 20}, 0, true));
    EXPECT_TRUE(IsListContains({3}, 9, true));
    EXPECT_FALSE(IsListContains({3, 3}, 6, true));
}

TEST_F(ListQueriesTest, PairTablesAreReadInOrder) {
    const std::vector<Vec2Int> pairs{{1, 2}, {9, 2}, {2, 7}};
    // With true, the second number of a pair is looked up and the first returned; {1, 2} wins over
    // {9, 2} by coming earlier. With false, the first number is tried before the second, and a
    // value found in neither comes back unchanged.
    EXPECT_EQ(GetExchangeValue(pairs, 2, true), 1);
    EXPECT_EQ(GetExchangeValue(pairs, 2, false), 7);
    EXPECT_EQ(GetExchangeValue(pairs, 7, false), 2);
    EXPECT_EQ(GetExchangeValue(pairs, 4, false), 4);
    EXPECT_EQ(GetSumUpValue(pairs, 5), 2);
    EXPECT_EQ(GetRemapValue(pairs, 2, 7), 2);
    EXPECT_THROW(TakeCenter(pairs, -2), std::out_of_range);
}

TEST_F(ListQueriesTest, EveryNullIsReported) {
    EXPECT_TRUE(AnyNull(std::vector<Ref<Node>>{nullptr, Node::Create("Peg"), nullptr}, "pegs"));
    // The search doesn't stop at the first null: positions 0 and 2 are both logged.
    EXPECT_EQ(Log::CountOf("in list pegs is NULL"), 2);
    EXPECT_EQ(Log::CountOf("Engine::Node at position 2"), 1);
}

TEST_F(ListQueriesTest, ProductListsMergeAndSurviveTheirTextForm) {
    using namespace OrvikSerializationExtensions2;
    std::vector<Product> list{{Quantity::Gold, 60}};
    // Gold is in the list already, so its amounts add up to 100; Diamond is new and goes to the
    // end.
    Merge(list, {{Quantity::Diamond, 5, 2, 3, 4}, {Quantity::Gold, 40}});
    EXPECT_EQ(ListProductToString(list), "0,100,0,0,0,1,5,2,3,4");
    // The 7 at the end starts an entry that is never completed and is ignored, as is the space
    // after the first comma.
    EXPECT_EQ(ListProductFromString("0, 100,0,0,0,1,5,2,3,4,7").ToList(), list);
    EXPECT_THAT(ListProductFromString(ListProductToString({})).ToList(), ElementsAre());

    // The last comma leaves an empty field. Nothing is thrown on this line, since parsing waits
    // for ToList.
    const Sequence<Product> damaged = ListProductFromString("0,100,0,0,0,");
    EXPECT_THROW(damaged.ToList(), DataError);
}

}  // namespace
}  // namespace Orvik::OrvikExtensions
