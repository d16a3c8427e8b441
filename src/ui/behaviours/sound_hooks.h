#pragma once

#include "foundation/prelude.h"

namespace Engine {
class ParticleSystem;
}

namespace Orvik {

/// Plays a sound each time the particles on its node rise above a number.
class ParticleSoundScript : public Component {
public:
    int sound = 0;
    int particleCountToPlaySound = 50;

protected:
    void OnFirstRun() override;
    void OnUpdate() override;

private:
    Ref<ParticleSystem> particles_;
    bool played_ = false;

    ENGINE_TYPE(ParticleSoundScript, Component, (sound, particleCountToPlaySound))
};

class PlaySoundScript : public Component {
public:
    int sound = 0;
    bool playOnEnable = false;
    /// For `playOnEnable` only.
    float delay = 0;

    void Play();

protected:
    void OnEnable() override;

    ENGINE_TYPE(PlaySoundScript, Component, (sound, playOnEnable, delay))
};

}  // namespace Orvik
