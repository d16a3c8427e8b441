/*
 * Checks when a source counts as playing by running a test world frame by frame, with no audio
 * device to report an end. The fixture gives each test a fresh source and the same parsed clip.
 */
#include "engine/audio/audio_source.h"

#include "support/engine/world_test.h"

namespace Engine {
namespace {

class AudioSourceTest : public WorldTest {
protected:
    const AudioClip coin = AudioClip::Parse("coin");
    const Ref<AudioSource> source = Make<AudioSource>();
};

TEST_F(AudioSourceTest, ASoundLastsAsLongAsItsClipWithoutADevice) {
    ASSERT_GT(coin.Length(), 0.05f);
    // A time scale of 0 must not stretch the sound: its end follows the frames run, not scaled
    // game time.
    Time::SetScale(0);
    source->volume = 0.5f;
    source->PlayOneShot(coin, 0.5f);
    EXPECT_EQ(PlayedSounds().back().volume, 0.25f);

    RunSeconds(coin.Length() - 2 * kFrame);
    EXPECT_TRUE(source->IsPlaying());
    RunFrames(4);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, APauseOrTheBackgroundHoldsTheSound) {
    source->clip = coin;
    source->Play();
    source->Pause();
    RunSeconds(5);
    EXPECT_FALSE(source->IsPlaying());
    // Play after Pause resumes the held sound, so the clip is counted as played once, not twice.
    source->Play();
    world->SetForeground(false);
    RunSeconds(5);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(TimesPlayed("coin"), 1);
}

TEST_F(AudioSourceTest, ALoopEndsWhenItsNodeIsHidden) {
    source->clip = coin;
    source->loop = true;
    source->Play();
    RunSeconds(5);
    EXPECT_TRUE(source->IsPlaying());
    source->GetNode().SetActive(false);
    // Play on a hidden node starts nothing.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, AMissingSoundStopsTheLoad) {
    EXPECT_THROW(Load(R"({"components": {"AudioSource": {"clip": "no_such_sound"}}})"), DataError);
}

}  // namespace
}  // namespace Engine
