/*
 * Checks when posted callbacks run and how an overlay takes over input and the app's presence.
 * Both tests write what happens into a single list or string, so that its order is the result.
 * PresenceRecorder notes pause and focus changes, and the overlay's closing callback adds to the
 * same list.
 */
#include "engine/services/services.h"

#include "engine/services/overlay.h"
#include "support/engine/world_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class PresenceRecorder : public Component {
public:
    std::vector<std::string> events;

private:
    void OnAppPause(bool paused) override { events.emplace_back(paused ? "pause" : "resume"); }
    void OnAppFocus(bool focused) override { events.emplace_back(focused ? "focus" : "blur"); }
};

using ServicesTest = WorldTest;

TEST_F(ServicesTest, CallbacksComeInOrderOnLaterFramesInRealTime) {
    std::string order;
    Time::SetScale(0);
    Services::Post([&] { order += "d"; }, 0.5f);
    Services::Post([&] {
        order += "a";
        // Posted from inside a callback, so it has to wait for a later frame.
        Services::Post([&] { order += "c"; });
        // The exception is counted but must not keep the callback behind it from running.
        throw std::runtime_error("a faulty listener");
    });
    Services::Post([&] { order += "b"; });
    expectedExceptions = 1;

    EXPECT_EQ(order, "");
    RunFrames();
    EXPECT_EQ(order, "ab");
    // These make 29 frames. At 60 frames a second the 0.5 s end on the 30th, though the time scale
    // is 0.
    RunFrames(28);
    EXPECT_EQ(order, "abc");
    RunFrames();
    EXPECT_EQ(order, "abcd");
}

TEST_F(ServicesTest, AnOverlayTakesAllInputAndPutsTheAppInTheBackground) {
    Load(R"({"components": {"Canvas": {}, "GraphicRaycaster": {}}, "children": [
        {"name": "Play", "size": [200, 200], "components": {"Image": {}, "Button": {}}}]})");
    auto& events = Make<PresenceRecorder>()->events;
    ASSERT_TRUE(Overlay::Open({.kind = "rewarded",
                               .style = Overlay::Style::Card,
                               .choices = {{"Claim", "Claim", 2.5f}, {"Close", "Close"}},
                               .onClosed = [&](const std::string& choice) { events.push_back(choice); }}));
    EXPECT_FALSE(Overlay::Open({.kind = "store"}));

    RunSeconds(2.4f);
    EXPECT_EQ(Overlay::Kind(), "rewarded");
    EXPECT_FALSE(CanTap("Play"));
    EXPECT_FALSE(CanTap("Claim"));
    EXPECT_TRUE(CanTap("Close"));
    // The overlay already holds the app in the background, so this trip adds no second blur or
    // pause, and coming back does not resume the game beneath the overlay.
    world->SetForeground(false);
    world->SetForeground(true);

    RunSeconds(0.2f);
    Tap("Claim");
    RunFrames();
    // The app is back in focus before the choice is reported.
    EXPECT_THAT(events, ElementsAre("blur", "pause", "resume", "focus", "Claim"));
    EXPECT_EQ(Overlay::Kind(), std::nullopt);
    EXPECT_TRUE(CanTap("Play"));
}

}  // namespace
}  // namespace Engine
