/*
 * Exercises the calls that reach outside the game against the fixture's fake device, which records
 * opened links and serves prepared web answers. It also covers two plain calculations, language
 * lookup and frame pacing, that need no world and so use no fixture.
 */
#include "engine/device/system.h"

#include "engine/device/language.h"
#include "engine/storage/preferences.h"
#include "support/engine/world_test.h"

namespace Engine {
namespace {

using SystemTest = WorldTest;

TEST_F(SystemTest, OnlyWebAddressesAreOpened) {
    for (const char* url :
         {"", "file:///etc/passwd", "--help", "javascript:x", " https://a.test", "https://a.test/ b"}) {
        EXPECT_FALSE(System::OpenLink(url)) << url;
    }
    EXPECT_TRUE(System::OpenLink("https://a.test/?q=1&r=2"));
    EXPECT_THAT(device.openedLinks, testing::ElementsAre("https://a.test/?q=1&r=2"));
}

TEST_F(SystemTest, DownloadsAnswerOnALaterFrameUnlessDisposed) {
    // The fake device has bytes ready for the file address too, so the error expected for it shows
    // that System refuses the scheme by itself.
    device.web = {{"https://a.test/x", "bytes"}, {"file:///x", "secret"}};
    std::vector<std::string> results;
    const auto note = [&](const DownloadResult& result) {
        results.push_back(result.error.empty() ? result.bytes : "error");
    };
    for (const char* url : {"https://a.test/x", "https://a.test/y", "file:///x"}) System::Download(url, note);
    // The disposed request would succeed, yet its callback is never run, which leaves three
    // results for four requests.
    System::Download("https://a.test/x", note).Dispose();
    EXPECT_THAT(results, testing::IsEmpty());
    RunFrames(2);
    EXPECT_THAT(results, testing::ElementsAre("bytes", "error", "error"));
}

TEST_F(SystemTest, TheDeviceIdBelongsToTheInstallation) {
    const std::string id = System::DeviceId();
    // The id has to outlive both wiped preferences and a new world with another seed, so it can't
    // be stored among the former or drawn from the latter.
    Preferences::DeleteAll();
    RunFrames();

    WorldOptions options = world->Options();
    ++options.seed;
    // The old world is destroyed before its successor is built, so the two never exist together.
    world.reset();
    world = std::make_unique<World>(options);
    EXPECT_EQ(System::DeviceId(), id);
}

TEST(LanguageTest, ALocaleIsKnownByItsLanguagePart) {
    using enum Language;
    // The part before "_", "-" or "." decides. It must match a whole code: "english" isn't cut
    // down to "en".
    for (const auto& [code, language] : {std::pair{"en", English},
                                         {"pt_BR", Portuguese},
                                         {"zh-Hans", Chinese},
                                         {"uk.UTF-8", Ukrainian},
                                         {"vi", Vietnamese},
                                         {"C", Unknown},
                                         {"", Unknown},
                                         {"english", Unknown},
                                         {"e", Unknown}}) {
        EXPECT_EQ(LanguageOfCode(code), language) << code;
    }
}

TEST(FramePacingTest, FramesNeverOutrunTheDisplay) {
    EXPECT_FLOAT_EQ(FramePacing{.targetFrameRate = 120}.FrameSeconds(60), 1.0f / 60);
    // 61 is kept as it is, not rounded to a divisor of the display's 120.
    EXPECT_FLOAT_EQ(FramePacing{.targetFrameRate = 61}.FrameSeconds(120), 1.0f / 61);
    // A vSyncCount of 2 overrides the target of 10: two refreshes at 120 a second last 2/120 =
    // 1/60 s.
    EXPECT_FLOAT_EQ((FramePacing{.targetFrameRate = 10, .vSyncCount = 2}.FrameSeconds(120)), 1.0f / 60);
}

}  // namespace
}  // namespace Engine
