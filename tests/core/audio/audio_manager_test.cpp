/*
 * Checks how the audio manager starts, holds back and stops sounds under the player's switches.
 * The fixture gives it one source for effects and one for music, plus one sound and one track
 * under fixed keys. The cases change the switches, let simulated time pass and count how often a
 * clip was started. Vibration has its own switch and is checked through the calls the device
 * received.
 */
#include "core/audio/audio_manager.h"

#include "core/audio/short_hand.h"
#include "core/saves/reactive_player_data.h"
#include "engine/audio/audio_source.h"
#include "support/framework/framework_test.h"

namespace Orvik {
namespace {

class AudioManagerTest : public FrameworkTest {
protected:
    static constexpr int kCoin = 4;
    static constexpr int kTheme = 7;

    void SetUp() override {
        // The keys 4 and 7 repeat kCoin and kTheme as text, so both places must change together.
        // "#2" tells the second component of the same type apart.
        Configure("Audio", R"({"AudioSource": {}, "AudioSource#2": {}, "AudioManager": {
            "oneShotAudioSourceSound": ":AudioSource", "audioSourceMusic": ":AudioSource#2", "music": 7,
            "soundDictionary": [[4, "coin"]], "musicDictionary": [[7, "music"]]}})");
        Boot();
    }

    static AudioManager& Audio() { return BaseView::AudioManager(); }
    static bool MusicPlays() { return Audio().audioSourceMusic->IsPlaying(); }
};

// Asking for music while the switch is off makes no sound. Turning the switch on is then enough to
// start it, with no further call.
TEST_F(AudioManagerTest, MusicIsOffAtFirstAndPlaysOnlyWhileItsSwitchIsOn) {
    Audio().PlayMusic(kTheme);
    Audio().StopResumeMusic(false);
    EXPECT_FALSE(MusicPlays());

    PlayerData().isMusicEnable.Set(1);
    EXPECT_TRUE(MusicPlays());
    PlayerData().isMusicEnable.Set(0);
    EXPECT_FALSE(MusicPlays());
}

// Key 0 has no track, and playing it stops the music. The list is cleared after that, so the three
// calls below must add up to one start.
TEST_F(AudioManagerTest, APlayingTrackIsNotRestarted) {
    PlayerData().isMusicEnable.Set(1);
    Audio().PlayMusic(0);
    EXPECT_FALSE(MusicPlays());
    PlayedSounds().clear();

    Audio().PlayMusic(kTheme);
    Audio().PlayMusic(kTheme);
    Audio().ResumeMusic();
    EXPECT_EQ(TimesPlayed("music"), 1);
}

// The product is 1 only when both values are 1. The other three combinations stay silent, whether
// the switch was off at the call or when the 0.1 s delay ended.
TEST_F(AudioManagerTest, ADelayedSoundNeedsTheSwitchOnAtBothEnds) {
    for (const int atCall : {0, 1}) {
        for (const int later : {0, 1}) {
            PlayedSounds().clear();
            PlayerData().isSoundEnable.Set(atCall);
            Audio().Play(kCoin, 0.1f);
            PlayerData().isSoundEnable.Set(later);
            RunSeconds(0.2f);
            EXPECT_EQ(TimesPlayed("coin"), atCall * later);
        }
    }
}

// An unknown sound gives -1 and takes no place, so counting still starts at 0. After ten, the pool
// is full and gives -1 as well. Stopping -1 is harmless, and stopping 3 makes that place the next
// one handed out.
TEST_F(AudioManagerTest, TenPooledSoundsPlayAtOnce) {
    EXPECT_EQ(Audio().PlayPool(99, true), -1);
    for (int index = 0; index < 10; ++index) EXPECT_EQ(Audio().PlayPool(kCoin, true), index);
    EXPECT_EQ(Audio().PlayPool(kCoin, true), -1);
    Audio().StopPool(-1);
    Audio().StopPool(3);
    EXPECT_EQ(Audio().PlayPool(kCoin, true), 3);
}

// The call is repeated every frame, but 0.5 s must lie between two starts. In 1.3 s that leaves
// starts at about 0, 0.5 and 1.0.
TEST_F(AudioManagerTest, ALimitedSoundKeepsItsDistance) {
    StartInterval(0, [] { ShortHand::PlaySoundLimit(kCoin, 0.5f); });
    RunSeconds(1.3f);
    EXPECT_EQ(TimesPlayed("coin"), 3);
}

// The switch is on by default, so 20 gets through and 30 is dropped.
TEST_F(AudioManagerTest, VibrationFollowsItsSwitch) {
    device.facts.hasVibrator = true;
    OrvikVibration::Vibration(20);
    PlayerData().isVibrationEnable.Set(0);
    OrvikVibration::Vibration(30);
    EXPECT_THAT(device.vibrations, ::testing::ElementsAre(20));
}

}  // namespace
}  // namespace Orvik
