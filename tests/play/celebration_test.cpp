/*
 * Checks movement on the screen in two opposite ways. An untouched board must give the same
 * picture file twice, seconds apart, while the win popup is sampled frame by frame for the
 * extremes its animations reach.
 */
#include <fstream>

#include "engine/ui/graphics/graphic.h"
#include "support/game/game_test.h"

namespace Brannoc {
namespace {

class CelebrationTest : public GameTest {
protected:
    /// A picture of the screen, as the bytes of its file.
    std::string Picture() {
        // Each picture overwrites the last, so the bytes are returned as a string that can be kept
        // for comparing.
        const auto file = dataFolder / "picture.png";
        Shot(file);
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(CelebrationTest, ABoardThatNobodyTouchesStaysStill) {
    StartAt(4);
    Settle();
    // Long enough for the banner to have come.
    RunSeconds(8);
    const std::string before = Picture();
    RunSeconds(6);
    // Compared inside EXPECT_TRUE so that a failure does not print two whole image files.
    EXPECT_TRUE(Picture() == before);
}

TEST_F(CelebrationTest, TheWinPopupKeepsItsSunburstButtonAndRibbonMoving) {
    StartAt(2);
    Solve();
    ASSERT_TRUE(RunUntil([] { return CanTap("Next"); }));

    const Ref<Node> sunburst = NodeNamed("Sunburst");
    const Ref<Node> next = NodeNamed("Next");
    const Ref<ShineEffect> shine = Find<ShineEffect>("Ribbon");
    // The smallest values start at 2 and the largest at 0, so that the first frame replaces them.
    float smallest = 2, largest = 0, shortest = 2, tallest = 0, gleam = 0;
    for (int frame = 0; frame < 240; ++frame) {
        RunFrames();
        smallest = std::min(smallest, sunburst->LocalScale().x);
        largest = std::max(largest, sunburst->LocalScale().x);
        shortest = std::min(shortest, next->LocalScale().x);
        tallest = std::max(tallest, next->LocalScale().x);
        gleam = std::max(gleam, shine->location);
    }
    EXPECT_LT(smallest, 0.96f);
    EXPECT_GT(largest, 1.04f);
    // The button only grows from its normal size and returns to it, while the sunburst swings to
    // both sides of 1.
    EXPECT_EQ(shortest, 1);
    EXPECT_GT(tallest, 1.05f);
    EXPECT_GT(gleam, 0.5f);
}

}  // namespace
}  // namespace Brannoc
