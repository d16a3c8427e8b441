/*
 * Feeds raw pointer and key events, then runs frames to see how the queue turns them into
 * per-frame state. It also checks the conversion between UTF-8 and code points.
 */
#include "engine/input/input.h"

#include "engine/text/utf8.h"
#include "support/engine/world_test.h"

namespace Engine {
namespace {

using InputTest = WorldTest;

TEST_F(InputTest, TapsThatComeFasterThanFramesAreEachSeenWhereTheyHappened) {
    for (const float x : {10.0f, 20.0f}) {
        Input::FeedPointerDown({x, 0});
        Input::FeedPointerUp({x + 1, 0});
    }
    std::vector<std::string> seen;
    // Four events are waiting, and a frame takes only as many as it can show without hiding one.
    // Draining them together would leave just the last position, 21.
    while (Input::HasPending()) {
        RunFrames();
        if (Input::PointerPressed()) seen.push_back(fmt::format("down {}", Input::PointerPosition().x));
        if (Input::PointerReleased()) seen.push_back(fmt::format("up {}", Input::PointerPosition().x));
    }
    EXPECT_THAT(seen, testing::ElementsAre("down 10", "up 11", "down 20", "up 21"));
}

TEST_F(InputTest, AKeyIsPressedForOneFrame) {
    Input::FeedKey(Key::Back);
    RunFrames();
    EXPECT_TRUE(Input::KeyPressed(Key::Back));
    EXPECT_FALSE(Input::KeyPressed(Key::Enter));
    RunFrames();
    EXPECT_FALSE(Input::KeyPressed(Key::Back));
}

TEST(Utf8Test, CharactersOfEveryLengthSurviveAndBrokenOnesAreReplaced) {
    EXPECT_EQ(Utf8::Decode("aé€😀"), U"aé€😀");
    EXPECT_EQ(Utf8::Encode(U"aé€😀"), "aé€😀");
    // A lead byte without its continuation and a stray continuation byte become one replacement
    // character each, while the "z" between them is kept.
    EXPECT_EQ(Utf8::Decode("\xC3z\x80"), U"\uFFFDz\uFFFD");
}

}  // namespace
}  // namespace Engine
