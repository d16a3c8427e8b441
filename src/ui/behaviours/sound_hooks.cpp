/*
 * Plays a sound when a particle count rises past a threshold, when a component is enabled, or on a
 * direct call.
 */
#include "ui/behaviours/sound_hooks.h"

#include "core/audio/short_hand.h"
#include "engine/render/renderers/particle_system.h"

namespace Orvik {

ENGINE_REGISTER(ParticleSoundScript, PlaySoundScript);
ENGINE_REGISTER_METHODS(PlaySoundScript, Play);

void ParticleSoundScript::OnFirstRun() {
    particles_ = GetComponent<ParticleSystem>();
    if (!particles_) Log::Error("Missing ParticleSystem!");
}

void ParticleSoundScript::OnUpdate() {
    if (!particles_) return;
    const int count = particles_->ParticleCount();
    // With a threshold of 50, a count of 51 plays once and 49 arms it again. Exactly 50 does
    // neither, so hovering between 50 and 51 does not repeat the sound.
    if (count < particleCountToPlaySound) played_ = false;
    if (count > particleCountToPlaySound && !std::exchange(played_, true)) ShortHand::PlaySound(sound);
}

void PlaySoundScript::Play() { ShortHand::PlaySound(sound); }

void PlaySoundScript::OnEnable() {
    if (playOnEnable) ShortHand::PlaySound(sound, delay);
}

}  // namespace Orvik
