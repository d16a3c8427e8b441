/*
 * Turns a toggle value into particles, a sound or a running audio source. The audio source script
 * also listens to the sound setting and the pause state while it is enabled. Both feed OnSilenced,
 * which pauses the source or starts it again through Trigger.
 */
#include "binding/toggles/playback_toggles.h"

#include "core/audio/short_hand.h"
#include "core/saves/reactive_player_data.h"
#include "engine/audio/audio_source.h"
#include "engine/render/renderers/particle_system.h"

namespace Orvik {

ENGINE_REGISTER(ToggleScriptPlayParticle, ToggleScriptPlaySound, ToggleScriptPlayAudioSource);

void ToggleScriptPlayParticle::LoadComponent() { ps = GetComponent<ParticleSystem>(); }

void ToggleScriptPlayParticle::Trigger(bool value) {
    if (IsPresent(ps)) value ? ps->Play() : ps->Stop();
}

void ToggleScriptPlaySound::Trigger(bool value) {
    ShortHand::PlaySound(value ? soundOn : soundOff, value ? delayOn : delayOff);
}

void ToggleScriptPlayAudioSource::LoadComponent() { audioSource = GetComponent<AudioSource>(); }

void ToggleScriptPlayAudioSource::OnEnable() {
    PlayerData().isSoundEnable.Subscribe([this](int enabled) { OnSilenced(enabled <= 0); }).AddTo(UntilDisabled());
    Pause().Subscribe([this](bool paused) { OnSilenced(paused); }).AddTo(UntilDisabled());
}

void ToggleScriptPlayAudioSource::Trigger(bool value) {
    // Recorded before the checks, so a true that arrives during silence is not lost: OnSilenced
    // acts on it later.
    last_ = value;
    if (!IsPresent(audioSource)) return;
    audioSource->Stop();
    if (value && PlayerData().isSoundEnable.Value() > 0 && !Pause().Value()) audioSource->Play();
}

void ToggleScriptPlayAudioSource::OnSilenced(bool silenced) {
    if (silenced) {
        if (audioSource) audioSource->Pause();
    } else if (last_) {
        // Trigger checks both conditions again, so the end of a pause starts nothing while the
        // sound switch is off.
        Trigger(true);
    }
}

}  // namespace Orvik
