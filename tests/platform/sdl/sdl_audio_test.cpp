/*
 * Fills the audio device with looping voices until it refuses another, then drops one to see its
 * channel used again.
 */
#include "platform/sdl/sdl_audio.h"

#include "engine/audio/audio_clip.h"
#include "support/engine/world_test.h"

namespace Platform {
namespace {

using SdlAudioTest = Engine::WorldTest;

TEST_F(SdlAudioTest, VoicesHoldTheirChannelsUntilTheyAreDropped) {
    // Has to be set before Open, so that the test needs no sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto audio = SdlAudio::Open();
    ASSERT_TRUE(audio);
    const std::filesystem::path coin = Engine::AudioClip("coin").File().value();
    EXPECT_FALSE(audio->Play(dataFolder / "missing.wav", {}));

    std::vector<std::unique_ptr<Engine::Voice>> voices;
    // Looping voices do not end by themselves, so this stops only when Play finds no free channel
    // and returns null.
    while (auto voice = audio->Play(coin, {.pitch = voices.empty() ? 1.5f : 1, .loop = true}))
        voices.push_back(std::move(voice));
    ASSERT_GE(voices.size(), 16u);
    voices.front().reset();
    EXPECT_FALSE(voices.back()->HasFinished());
    EXPECT_TRUE(audio->Play(coin, {}));
}

}  // namespace
}  // namespace Platform
