/*
 * Checks the string helpers on their edges: numbers too large for an int, mixed blanks, and tails
 * counted in characters.
 */
#include "foundation/text/text_parts.h"

#include "support/engine/world_test.h"

namespace Orvik::OrvikExtensions {
namespace {

TEST(TextPartsTest, FindsNumbersBlanksAndTails) {
    EXPECT_EQ(GetNumberFromString("level-12_b3"), 12);
    EXPECT_THROW(GetNumberFromString("none"), DataError);
    EXPECT_THROW(GetNumberFromString("9999999999"), DataError);
    EXPECT_EQ(RemoveWhiteSpace("a s\tb\n"), "asb");
    // é takes two bytes in UTF-8, so counting bytes would cut it wrongly.
    EXPECT_EQ(GetLast("café", 2), "fé");
    EXPECT_EQ(GetLast("café", 5), "");
    EXPECT_THROW(GetLast("a", -1), std::invalid_argument);
}

}  // namespace
}  // namespace Orvik::OrvikExtensions
