/*
 * Emits particles over a timed cycle and draws them as quads. The late update ages the particles,
 * drops the expired ones and then turns the time passed into bursts and a steady rate, both of
 * which end in `Emit`. A particle's random values are drawn once, at birth; painting derives its
 * place, turn, size and colour from those and its age, and changes no particle. Starting resets
 * the clock and the emission still owed, but leaves living particles alone.
 */
#include "engine/render/renderers/particle_system.h"

#include <random>

namespace Engine {

ENGINE_REGISTER(ParticleSystem, ParticleSystem::Burst);
ENGINE_REGISTER_METHODS(ParticleSystem, Play, Stop, Clear, Emit);

namespace {

constexpr float kTurn = 2 * kPi;

/// Apart from the world's generator, so that adding an effect never changes the course of a game.
struct ParticleDice {
    std::minstd_rand engine;
};

float Fraction() {
    // The generator never yields 0, but its highest values round up to the modulus as floats, so
    // the result can be exactly 1.
    return static_cast<float>(PerRun<ParticleDice>().engine()) / static_cast<float>(std::minstd_rand::modulus);
}

float Within(Vec2 range) { return Lerp(range.x, range.y, Fraction()); }

// The clamp catches a fraction of 1: with a count of 3 that gives 3, which becomes 2. A count of 0
// gives 0, the index that `Paint` uses when there are no sprites.
int IndexBelow(int count) { return Clamp(ToInt(Fraction() * static_cast<float>(count)), 0, std::max(count - 1, 0)); }

Vec2 WithinBox(Vec2 size) { return Vec2{Fraction() - 0.5f, Fraction() - 0.5f} * size; }

Vec2 Heading(float radians) { return {std::cos(radians), std::sin(radians)}; }

/// The way gone and the velocity reached under constant gravity and drag.
std::pair<Vec2, Vec2> Fly(Vec2 velocity, Vec2 gravity, float drag, float time) {
    constexpr float kLeastDrag = 0.01f;
    // The formula below divides by the drag, so a tiny one is treated as none.
    if (drag < kLeastDrag) return {(velocity + gravity * (time / 2)) * time, velocity + gravity * time};
    // The velocity at which drag cancels gravity. With gravity -10 and drag 2 it is -5; from rest,
    // one second gives a velocity of about -4.32 and a way of about -2.84.
    const Vec2 terminal = gravity / drag;
    const float remaining = std::exp(-drag * time);
    return {terminal * time + (velocity - terminal) * ((1 - remaining) / drag),
            terminal + (velocity - terminal) * remaining};
}

}  // namespace

void ParticleSystem::Play() {
    for (const auto& system : GetComponentsInChildren<ParticleSystem>()) {
        if (system->IsActiveAndEnabled() && !system->emitting_) system->Start();
    }
}

void ParticleSystem::Stop() {
    for (const auto& system : GetComponentsInChildren<ParticleSystem>()) system->emitting_ = false;
}

void ParticleSystem::Clear() {
    for (const auto& system : GetComponentsInChildren<ParticleSystem>()) system->particles_.clear();
}

void ParticleSystem::Emit(int count) {
    // The centre and the shared colour are drawn once per call, so what one call emits stays
    // together. Without scatter each particle picks its own colour.
    const bool scatters = burstScatter != Vec2(0);
    const Vec2 centre = WithinBox(burstScatter);
    const Color shared = PickColor();
    // Particles beyond the maximum are dropped, not kept for later.
    for (int i = 0; i < count && ParticleCount() < maxParticles; ++i) {
        particles_.push_back(NewParticle(centre, scatters ? shared : PickColor()));
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) Start();
}

void ParticleSystem::OnDisable() {
    emitting_ = false;
    particles_.clear();
    Renderer::OnDisable();
}

void ParticleSystem::Start() {
    emitting_ = true;
    // A delay of 0.5 starts the clock at -0.5, and nothing is due until it reaches 0.
    time_ = -std::max(startDelay, 0.0f);
    owed_ = 0;
}

void ParticleSystem::OnLateUpdate() {
    if (!IsPlaying()) return;
    const float delta = Time::Delta(realTime ? Clock::Real : Clock::Scaled);
    for (Particle& particle : particles_) particle.age += delta;
    // Ageing and removal come before emission, so new particles are first drawn at age 0 and find
    // the room that expired ones left. The negated test also removes a lifetime that is not a
    // number.
    std::erase_if(particles_, [](const Particle& particle) { return !(particle.age < particle.lifetime); });
    if (emitting_ && delta > 0) RunEmission(delta);
}

void ParticleSystem::RunEmission(float delta) {
    // With a duration of 1, a step from 0.9 to 1.2 emits the end of this cycle, wraps to 0.2 and
    // then emits from 0 to 0.2, so a burst at time 0 isn't missed.
    const float from = std::exchange(time_, time_ + delta);
    EmitBetween(from, time_);
    if (time_ <= duration) return;
    emitting_ = loop;
    if (!loop) return;
    time_ = Wrap(time_, duration);
    EmitBetween(0, time_);
}

void ParticleSystem::EmitBetween(float from, float to) {
    for (const Burst& burst : bursts) {
        if (burst.time >= from && burst.time < to) Emit(burst.count);
    }
    // Counts just the part of the step inside the cycle, without the start delay or the overrun.
    // At a rate of 50, a step of 0.016 s owes 0.8; the next makes it 1.6, which emits one and
    // carries 0.6 over.
    owed_ += rate * std::max(std::min(to, duration) - std::max(from, 0.0f), 0.0f);
    if (!(owed_ >= 1)) return;
    Emit(ToInt(owed_));
    owed_ -= std::floor(owed_);
}

Color ParticleSystem::PickColor() const {
    return palette.empty() ? startColor : palette[IndexBelow(Count(palette))] * startColor;
}

ParticleSystem::Particle ParticleSystem::NewParticle(Vec2 centre, Color tint) const {
    // A direction of 90 with a spread of 60 gives headings from 60 to 120 degrees.
    const Vec2 heading = Heading((direction + (Fraction() - 0.5f) * spread) * kDegToRad);
    Vec2 offset(0);
    if (shape == Shape::Box) offset = WithinBox(shapeSize);
    // The offset lies along the heading, so particles fly outwards, and a narrow spread also
    // limits the arc they start from.
    if (shape == Shape::Ring) offset = heading * shapeSize / 2.0f;
    // The root spreads particles evenly over the area: a quarter of them fall within half the
    // radius, which holds a quarter of the disc.
    if (shape == Shape::Circle) offset = heading * shapeSize / 2.0f * std::sqrt(Fraction());
    return {.emitterPosition = GetNode().Position(),
            .position = centre + offset,
            .velocity = heading * Within(speed),
            .color = tint,
            .age = 0,
            .lifetime = Within(lifetime),
            .size = Within(size),
            .rotation = Within(rotation) * kDegToRad,
            .spin = Within(spin) * kDegToRad,
            .flutter = Within(flutter) * kTurn,
            .phase = Fraction() * kTurn,
            .sprite = IndexBelow(Count(sprites))};
}

void ParticleSystem::Paint(Painter& painter) {
    if (particles_.empty()) return;
    // One pass for each sprite, as a draw call takes a single one; without sprites there is still
    // one pass, for index 0.
    for (int index = 0; index < std::max(Count(sprites), 1); ++index) {
        // Held by value, since `SpriteOr` may return a reference to the temporary passed in, which
        // is gone after this statement.
        const Sprite sprite = SpriteOr(sprites.empty() ? Sprite() : sprites[index]);
        // Scales the longer side to 1: a picture of 200 by 100 gives 1 by 0.5.
        const Vec2 proportions = sprite ? sprite.Size() / std::max(sprite.Size().x, sprite.Size().y) : Vec2(1);
        quads_.clear();
        for (const Particle& particle : particles_) {
            if (particle.sprite == index) AddQuad(particle, proportions);
        }
        painter.DrawQuads(sprite, proportions * std::max(size.x, size.y), quads_);
    }
}

void ParticleSystem::AddQuad(const Particle& particle, Vec2 proportions) {
    constexpr float kSwayRadiansPerSecond = 4;
    constexpr float kEdgeOnShade = 0.7f;
    const float life = TimeFraction(particle.age, particle.lifetime);
    const auto [way, velocity] = Fly(particle.velocity, gravity, drag, particle.age);

    Vec3 centre(particle.position + way, 0);
    // Swells over the first second; otherwise the random phase would shift a particle sideways at
    // birth.
    centre.x += sway * std::sin(particle.phase + particle.age * kSwayRadiansPerSecond) * Clamp01(particle.age);
    // The painter works in the node's space, so the birthplace is brought into it. If an
    // unrotated, unscaled node has moved 2 to the right, this adds -2 and the particle stays put.
    if (worldSpace) centre += GetNode().InverseTransformPoint(particle.emitterPosition);

    Vec2 half = proportions * (particle.size * sizeOverLife.Evaluate(life) / 2);
    Color tint = particle.color * color;
    tint.a *= alphaOverLife.Evaluate(life);
    if (particle.flutter != 0) {
        // The cosine narrows the quad as it tumbles, and a negative one turns it over. Edge-on, at
        // 0, the colour is at its darkest.
        const float facing = std::cos(particle.phase + particle.age * particle.flutter);
        half.y *= facing;
        tint = (tint * Lerp(kEdgeOnShade, 1, std::abs(facing))).WithAlpha(tint.a);
    }
    // Half of the added length goes to each end: a speed of 10 and a streak of 0.1 add 1 in all.
    half.x += glm::length(velocity) * streak / 2;

    const Vec2 heading =
        Heading(streak > 0 ? std::atan2(velocity.y, velocity.x) : particle.rotation + particle.spin * particle.age);
    const Vec3 across(heading * half.x, 0);
    const Vec3 up(Vec2(-heading.y, heading.x) * half.y, 0);
    quads_.insert(quads_.end(), {{centre - across - up, {0, 0}, tint},
                                 {centre + across - up, {1, 0}, tint},
                                 {centre + across + up, {1, 1}, tint},
                                 {centre - across + up, {0, 1}, tint}});
}

}  // namespace Engine
