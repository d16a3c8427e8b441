/*
 * Takes the local remote config through defaults, fetch and activation, with a file in the data
 * folder as its server. Fetched values must stay hidden until Activate, and must then outlive both
 * the object and the file.
 */
#include "platform/local/local_remote_config.h"

#include <fstream>

#include "support/engine/world_test.h"

namespace Platform {
namespace {

using Engine::RemoteConfig;
using LocalRemoteConfigTest = Engine::WorldTest;

TEST_F(LocalRemoteConfigTest, ActivatesInsideTheCallKeepsWhatItActivatedAndAnswersItsDefaults) {
    std::ofstream(dataFolder / LocalRemoteConfig::kServerFile) << R"({"speed": 2.5, "title ": "spaced"})";
    {
        LocalRemoteConfig remote;
        remote.SetDefaults({{"speed", {"1"}}, {"fallback", {"7"}}});
        std::optional<RemoteConfig::Outcome> outcome;
        remote.Fetch([&](RemoteConfig::Outcome ended) { outcome = ended; });
        EXPECT_FALSE(outcome) << "never inside the call";
        RunSeconds(0.2f);
        EXPECT_EQ(outcome, RemoteConfig::Outcome::Completed);
        EXPECT_EQ(remote.GetValue("speed").text, "1") << "not before it is activated";

        remote.Activate();
        EXPECT_EQ(remote.GetValue("speed").text, "2.5");
        EXPECT_EQ(remote.GetValue("title ").text, "spaced");
        // The key in the file ends in a space, so the name without it is unknown and answers an
        // empty string.
        EXPECT_EQ(remote.GetValue("title").text, "");
        EXPECT_EQ(remote.GetValue("fallback").text, "7");
    }
    RunFrames();
    Restart();
    // With the server file gone, a new instance can only answer from what the activation kept.
    std::filesystem::remove(dataFolder / LocalRemoteConfig::kServerFile);

    const LocalRemoteConfig later;
    EXPECT_EQ(later.GetValue("speed").text, "2.5");
    EXPECT_EQ(later.GetValue("title ").text, "spaced");
}

}  // namespace
}  // namespace Platform
