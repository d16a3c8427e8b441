/*
 * Pins down the edge cases of the scalar, curve, text and random helpers, where plain C++
 * arithmetic would be undefined or give NaN.
 */
#include "support/engine/world_test.h"

namespace Engine {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr int kLowest = std::numeric_limits<int>::min();

TEST(Scalars, HaveAHarmlessAnswerForEveryInput) {
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(kNaN), 0);
    EXPECT_EQ(FloorToInt(-1e30f), kLowest);
    // The true quotient is one more than an int can hold, so the result stays at the lowest value.
    EXPECT_EQ(SafeDivide(kLowest, -1), kLowest);
    EXPECT_EQ(SafeModulo(5, 0), 0);
    // A span of zero length counts as finished.
    EXPECT_EQ(TimeFraction(0, 0), 1);
    EXPECT_EQ(Curve().Evaluate(kNaN), 0);
}

TEST(Curves, AreHermiteBetweenKeysAndHeldAtTheEnds) {
    // The default curve eases in and out: 3 * 0.25^2 - 2 * 0.25^3 = 0.15625.
    EXPECT_FLOAT_EQ(Curve().Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(Curve::Linear().Evaluate(0.3f), 0.3f);
    EXPECT_EQ(Curve::Linear().Evaluate(7), 1);
    const Curve late{{{0.2f, 3, 9, 9}, {0.6f, 5, 9, 9}}};
    EXPECT_EQ(late.Evaluate(0), 3);
    EXPECT_EQ(late.Evaluate(1), 5);
}

TEST(Texts, SubstituteOnlyNumberedPlaces) { EXPECT_EQ(Substitute("{1}/{0} {2} {:>9} {", 3, "x"), "x/3 {2} {:>9} {"); }

using Draws = WorldTest;

TEST_F(Draws, CoverTheirHalfOpenRange) {
    std::map<int, int> hits;
    for (int i = 0; i < 300; ++i) ++hits[Random::Range(-1, 2)];
    EXPECT_THAT(hits, testing::ElementsAre(testing::Key(-1), testing::Key(0), testing::Key(1)));
    // An empty or reversed integer range returns its first argument.
    EXPECT_EQ(Random::Range(4, 2), 4);
    EXPECT_EQ(Random::Range(4, 4), 4);
    EXPECT_EQ(Random::Range(1.0f, 1.0f), 1);
    for (int i = 0; i < 100; ++i) {
        const float drawn = Random::Range(2.0f, 1.0f);
        ASSERT_TRUE(drawn >= 1 && drawn <= 2) << drawn;
    }
}

}  // namespace
}  // namespace Engine
