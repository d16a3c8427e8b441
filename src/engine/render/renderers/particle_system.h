#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/curve.h"
#include "engine/render/painter.h"
#include "engine/render/renderers/renderer.h"

namespace Engine {

/// Confetti, fireworks and sparkles, in the x-y plane of its node and in its units. A `Vec2` that is not a place or a
/// direction is a range, from which each particle draws its own value.
///
/// A particle's flight is a formula of its age, so a system that is not drawn only counts its particles.
class ParticleSystem : public Renderer {
public:
    /// `Circle` is filled and `Ring` is its edge; particles leave both outwards.
    ENGINE_NESTED_ENUM(Shape, Point, Box, Circle, Ring);

    struct Burst {
        float time = 0;
        int count = 0;

        ENGINE_RECORD(Burst, (time, count))
    };

    // Emission

    bool playOnEnable = true;
    bool loop = false;
    bool realTime = false;
    float startDelay = 0;
    float duration = 1;
    /// Particles a second.
    float rate = 0;
    std::vector<Burst> bursts;
    int maxParticles = 1000;
    Shape shape = Shape::Point;
    /// The width and height of the shape.
    Vec2 shapeSize{0};
    /// When not zero, each burst goes off somewhere in a box of this size, in one colour of the palette.
    Vec2 burstScatter{0};
    /// Particles stay behind when the node moves.
    bool worldSpace = false;

    // Flight

    Vec2 lifetime{1};
    Vec2 speed{0};
    /// Degrees anticlockwise from x, and the width of the fan around that.
    float direction = 90;
    float spread = 360;
    Vec2 gravity{0};
    /// How quickly speed is lost, per second.
    float drag = 0;
    /// How far a particle swings from side to side as it falls.
    float sway = 0;

    // Look

    /// Each particle takes one of these, and one colour of the palette multiplied by `startColor`.
    std::vector<Sprite> sprites;
    std::vector<Color> palette;
    Color startColor = Color::White;
    /// Of the sprite's longer side.
    Vec2 size{1};
    Vec2 rotation{0};
    /// Degrees a second.
    Vec2 spin{0};
    /// Tumbles a second, as of a scrap of paper.
    Vec2 flutter{0};
    /// When above 0, a particle points along its flight and is longer by the way it goes in this many seconds.
    float streak = 0;
    Curve sizeOverLife{{{0, 1}}};
    Curve alphaOverLife{{{0.7f, 1}, {1, 0}}};

    /// These three also reach the systems below this one. `Play` starts over unless the system is still emitting, and
    /// does nothing while it is hidden; `Stop` lets the particles live out their time.
    void Play();
    void Stop();
    void Clear();
    /// Adds particles at once, playing or not.
    void Emit(int count);

    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    int ParticleCount() const { return Count(particles_); }

    ENGINE_TYPE(ParticleSystem, Renderer,
                (playOnEnable, loop, realTime, startDelay, duration, rate, bursts, maxParticles, shape, shapeSize,
                 burstScatter, worldSpace, lifetime, speed, direction, spread, gravity, drag, sway, sprites, palette,
                 startColor, size, rotation, spin, flutter, streak, sizeOverLife, alphaOverLife))

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void Paint(Painter& painter) override;

private:
    struct Particle {
        Vec3 emitterPosition;
        Vec2 position;
        Vec2 velocity;
        Color color;
        float age;
        float lifetime;
        float size;
        float rotation;
        float spin;
        float flutter;
        float phase;
        int sprite;
    };

    void Start();
    void RunEmission(float delta);
    /// Emits what is due in [from, to) of the cycle.
    void EmitBetween(float from, float to);
    Particle NewParticle(Vec2 centre, Color tint) const;
    Color PickColor() const;
    void AddQuad(const Particle& particle, Vec2 proportions);

    std::vector<Particle> particles_;
    std::vector<Vertex> quads_;
    /// Within the cycle; negative during the start delay.
    float time_ = 0;
    float owed_ = 0;
    bool emitting_ = false;
};

}  // namespace Engine
