#pragma once
// A simple particle system for hits, pick-ups and purchases: particles are emitted at a
// rate and in bursts, fly out in a cone with a speed, fall with gravity, change size and
// colour over their life and vanish at its end.
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/WorldDrawable.h"

namespace engine::render {

/// A number of particles emitted at once, `time` seconds into each cycle.
struct ParticleBurst {
    float time = 0;
    int count = 10;
    void Fields(content::FieldVisitor& v) {
        v.Field("time", time);
        v.Field("count", count);
    }
};

struct Particle {
    Vec2 position;  // world, or local to the emitter when not in world space
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 0.1f;
};

class ParticleEmitter : public WorldDrawable {
public:
    /// Starts playing when enabled.
    bool playOnAwake = true;
    /// Starts a new cycle after `duration`; otherwise emission ends there.
    bool loop = true;
    float duration = 1;
    /// Particles per second while playing.
    float rateOverTime = 10;
    std::vector<ParticleBurst> bursts;
    /// Ranges (min, max) drawn from for each particle.
    Vec2 lifetime{0.5f, 1.0f};
    Vec2 speed{1, 2};
    Vec2 startSize{0.1f, 0.2f};
    /// Size at the end of life as a multiple of the start size.
    float endSize = 1;
    /// Colour over life, from start to end (multiplied with the sprite).
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    /// Direction of emission in degrees (0 right, 90 up) and the cone's full width.
    float direction = 90;
    float spread = 360;
    /// Particles start anywhere within this radius of the emitter.
    float shapeRadius = 0;
    /// Downward acceleration in units per second squared.
    float gravity = 0;
    /// Fraction of its speed a particle loses per second.
    float drag = 0;
    int maxParticles = 200;
    bool useUnscaledTime = false;
    /// Particles stay where they were emitted when the emitter moves.
    bool worldSpace = true;
    /// Destroys its object once it has stopped and the last particle is gone.
    bool destroyWhenDone = false;
    /// The particle's picture; a soft round dot when none.
    Sprite* sprite = nullptr;

    void Fields(content::FieldVisitor& v);

    /// Starts (or restarts) a cycle from its beginning; bursts at time 0 fire in the next update.
    void Play();
    /// Ends emission; the particles in flight live out their lives unless `clear`.
    void Stop(bool clear = false);
    void Clear() { _particles.clear(); }
    /// Emits particles at once, playing or not.
    void Emit(int count);

    bool isPlaying() const { return _playing; }
    /// Playing or with particles in flight.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& particles() const { return _particles; }
    /// The colour of a particle at the given fraction of its life.
    Color ColorAt(float lifeFraction) const;

    /// Advances the simulation (called every frame after the updates).
    void Simulate(float dt);

    void Draw(DrawContext& context) override;

protected:
    void OnEnable() override;
    void OnLateFrame() override;

private:
    std::vector<Particle> _particles;
    float _time = 0;
    float _rateCarry = 0;
    bool _playing = false;
    bool _cycleFresh = false;
};

}  // namespace engine::render
