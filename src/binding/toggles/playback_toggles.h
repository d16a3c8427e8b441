#pragma once

#include "binding/core/toggle_script.h"

namespace Engine {
class AudioSource;
class ParticleSystem;
}  // namespace Engine

namespace Orvik {

class ToggleScriptPlayParticle : public ToggleScript {
public:
    Ref<ParticleSystem> ps;

    void LoadComponent() override;

protected:
    void Trigger(bool value) override;

    ENGINE_TYPE(ToggleScriptPlayParticle, ToggleScript, (ps))
};

class ToggleScriptPlaySound : public ToggleScript {
public:
    int soundOn = 0;
    int soundOff = 0;
    float delayOn = 0;
    float delayOff = 0;

protected:
    void Trigger(bool value) override;

    ENGINE_TYPE(ToggleScriptPlaySound, ToggleScript, (soundOn, soundOff, delayOn, delayOff))
};

/// Plays a source while it is on, the player's sound switch is on and the game is not paused. Hiding it turns it off.
class ToggleScriptPlayAudioSource : public ToggleScript {
public:
    Ref<AudioSource> audioSource;

    void LoadComponent() override;

protected:
    void OnEnable() override;
    void OnDisable() override { Trigger(false); }
    void Trigger(bool value) override;

private:
    void OnSilenced(bool silenced);

    bool last_ = false;

    ENGINE_TYPE(ToggleScriptPlayAudioSource, ToggleScript, (audioSource))
};

}  // namespace Orvik
