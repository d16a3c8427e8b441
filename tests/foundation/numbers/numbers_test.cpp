/*
 * Checks index wrapping, bit rings and decimal digits on plain integers, without the engine world
 * that the other tests set up. The length passed to the wrapping functions is itself a valid
 * index, so a length of 4 makes a ring of five.
 */
#include "foundation/numbers/bits_and_digits.h"
#include "foundation/numbers/looping_indices.h"
#include "support/engine/world_test.h"

namespace Orvik {
namespace {

TEST(LoopingIndicesTest, TheLengthItselfIsAnIndex) {
    using namespace OrvikSerializationExtensions2;
    for (const auto& [t, wrapped] : {std::pair{-1, 4}, {-5, 0}, {4, 4}, {5, 0}, {7, 2}})
        EXPECT_EQ(Repeat(t, 4), wrapped);
    // The index runs 0, 1, 2, 3, 2, 1 and starts again, so the period is 6.
    for (const auto& [t, bounced] : {std::pair{3, 3}, {4, 2}, {-4, 2}, {6, 0}}) EXPECT_EQ(PingPong(t, 3), bounced);
    EXPECT_EQ(RepeatDistance(1, 2, 4), 1);
    // 0 and 4 are neighbours on the ring.
    EXPECT_EQ(RepeatDistance(0, 4, 4), 1);
    EXPECT_EQ(RepeatDistance(4, 0, 4), -1);
    EXPECT_EQ(Repeat(3, -1), 0);
    EXPECT_EQ(PingPong(3, 0), 0);
}

TEST(BitsAndDigitsTest, BitsTurnRoundTheirRingAndDigitsKeepTheirSign) {
    using namespace OrvikExtensions;
    EXPECT_THAT(GetListFromFlag(0b10110), testing::ElementsAre(1, 2, 4));
    EXPECT_TRUE(GetListFromFlag(-1).empty());
    // On a ring of four bits the top bit comes back in at the bottom; a ring of 0 means a plain
    // shift.
    EXPECT_EQ(TranslationRotate(0b1001, 4), 0b0011);
    EXPECT_EQ(TranslationRotate(0b1001, 0), 0b10010);
    EXPECT_EQ(Pow(3, 5), 243);
    EXPECT_EQ(GetNumberAtPlace(-472, 1), -7);
    // 10 to the power of 32 contains the factor 2 to the power of 32, so dividing by it has to be
    // avoided.
    EXPECT_EQ(GetNumberAtPlace(472, 32), 0) << "the power of ten has wrapped round to 0";
}

}  // namespace
}  // namespace Orvik
