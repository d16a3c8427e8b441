/*
 * Builds particle systems from JSON fields in a test world, lets simulated time pass and checks
 * how many particles are left and whether the system still counts as playing.
 */
#include "engine/render/renderers/particle_system.h"

#include "support/engine/world_test.h"

namespace Engine {
namespace {

class ParticleSystemTest : public WorldTest {
protected:
    Ref<ParticleSystem> System(std::string_view fields) {
        return Load(fmt::format(R"({{ "name": "Effect", "components": {{ "ParticleSystem": {{ {} }} }} }})", fields))
            ->GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, BurstsGoOffOnTimeAndDieOut) {
    // The 30 of the first burst are still alive when the second asks for 80, so the cap of 100
    // lets just 70 of those through.
    const auto system = System(R"("bursts": [[0, 30], [0.5, 80]], "maxParticles": 100)");
    RunFrames();
    EXPECT_EQ(system->ParticleCount(), 30);
    RunSeconds(0.6f);
    EXPECT_EQ(system->ParticleCount(), 100);
    RunSeconds(1);
    EXPECT_FALSE(system->IsPlaying());
    system->Play();
    RunFrames();
    EXPECT_EQ(system->ParticleCount(), 30);
}

TEST_F(ParticleSystemTest, ALoopEmitsAtItsRateUntilStopped) {
    const auto system = System(R"("loop": true, "duration": 0.25, "rate": 20, "lifetime": [9, 9])");
    RunSeconds(2);
    system->Stop();
    RunSeconds(1);
    // Two seconds at 20 per second give 40, across eight rounds of the 0.25 s duration. With a
    // lifetime of 9 s none dies in the 3 s run, so a higher count would mean that Stop did not end
    // the emission.
    EXPECT_NEAR(system->ParticleCount(), 40, 1);
    system->Clear();
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, OnlyRealTimeOnesRunWhileTheGameIsPaused) {
    Time::SetScale(0);
    const auto scaled = System(R"("bursts": [[0, 5]])");
    // Even a duration of 0 has to let the burst at time 0 go off.
    const auto real = System(R"("bursts": [[0, 5]], "duration": 0, "realTime": true)");
    RunFrames(3);
    EXPECT_EQ(scaled->ParticleCount(), 0);
    EXPECT_EQ(real->ParticleCount(), 5);
}

TEST_F(ParticleSystemTest, PlayReachesTheSystemsBelowAndHidingClears) {
    const auto parent = System(R"("playOnEnable": false)");
    const auto child = System(R"("playOnEnable": false, "bursts": [[0, 5]])");
    child->GetNode().SetParent(parent->GetNode());
    parent->Play();
    RunFrames();
    EXPECT_EQ(child->ParticleCount(), 5);
    parent->GetNode().SetActive(false);
    EXPECT_FALSE(child->IsPlaying());
}

}  // namespace
}  // namespace Engine
