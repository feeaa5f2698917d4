#pragma once

#include "engine/audio/audio.h"
#include "engine/base/creation_order.h"
#include "engine/base/random.h"
#include "engine/render/color_ramp.h"
#include "engine/render/effect.h"
#include "engine/render/facing.h"
#include "engine/render/sprite.h"
#include "engine/render/stamp.h"
#include "engine/tween/curve.h"

namespace engine {

class Mesh;
struct Quad;
struct View;

/// Sparks, smoke, flames and debris. A particle keeps only how it was born, and the rest is worked out when it is
/// drawn, so that effects cost next to nothing while nothing draws them.
class ParticleSystem : public Effect {
public:
    /// Where particles are born, within `area`.
    enum class Emitter { Ball, Disc, Ring, Box };

    static void Describe(Type<ParticleSystem>& type);

    /// Starts it and the active systems below its node from the beginning. One that loops and is emitting goes on
    /// undisturbed; one that is inactive does not start.
    void Play();
    /// Ends the emission here and below; the particles live out their time.
    void Stop();
    /// Adds particles now, playing or not.
    void Emit(int count);

    /// Emitting, or with particles left.
    bool IsPlaying() const { return m_emitting || !m_particles.empty(); }
    int ParticleCount() const { return Count(m_particles); }

    /// Particles a second.
    float EmissionRate() const { return m_rate; }
    void SetEmissionRate(float rate) { m_rate = rate; }

    void Draw(DrawList& list) const override;

private:
    struct Particle {
        Vec3 origin; ///< In the world, or with `local` in the node.
        Vec3 velocity;
        float age = 0;
        float life = 0;
        float size = 0;
        float angle = 0; ///< Degrees.
        float spin = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    bool Advance(float seconds) override;

    void Begin();
    void RunEmitter(float seconds);
    /// `shift` moves its place of birth in the world.
    void AddParticle(const Vec3& shift, float age);
    Vec3 RandomPlace();
    Vec3 RandomDirection(const Vec3& place);

    float Scale() const { return std::abs(GetNode().WorldScale().x); }
    Vec3 PositionAt(const Particle& particle, float age) const;
    Color ColorOf(const Particle& particle) const;
    Quad QuadOf(const Particle& particle, const Vec3& position, float size, const View& view) const;

    // The pairs are the least and the most, drawn for each particle.
    bool m_playOnEnable = true;
    SoundEvent m_sound; ///< Heard from where it starts, each time it starts.
    bool m_loop = true;
    float m_duration = 1;
    float m_delay = 0;
    float m_rate = 0;
    float m_perMetre = 0; ///< Particles for each metre that the node moves.
    int m_burst = 0;      ///< Particles at the start of each round.
    Emitter m_emitter = Emitter::Ball;
    Vec3 m_area;
    Vec3 m_direction = kUp;
    float m_spread = 180;  ///< Degrees around the direction.
    bool m_radial = false; ///< Away from the node instead of along the direction.
    bool m_local = false;  ///< The particles move with the node.
    Vec2 m_life{1};
    Vec2 m_speed;
    float m_gravity = 0; ///< Metres a second squared, downward.
    float m_drag = 0;    ///< The rate at which speed decays, per second.
    float m_orbit = 0;   ///< Degrees a second about the node's up; needs `local`.
    Vec2 m_size{0.2F};
    Curve m_sizeOverLife{1.0F};
    Vec2 m_angle;
    Vec2 m_spin;
    float m_stretch = 0; ///< Seconds of its way that a particle is drawn out along.
    ColorRamp m_color;
    Stamp m_stamp = Stamp::Soft;
    Sprite m_sprite;
    std::shared_ptr<Mesh> m_mesh;
    Facing m_facing = Facing::Camera;
    bool m_additive = false;

    std::vector<Particle> m_particles;
    RandomSource m_random{static_cast<std::uint64_t>(CreationOrderOf(*this))};
    std::optional<Vec3> m_lastPosition;
    float m_clock = 0; ///< Seconds into the round; negative during the delay.
    float m_owed = 0;  ///< The fraction of a particle that the rates have not yet brought forth.
    bool m_emitting = false;
    bool m_burstDue = false;
};

} // namespace engine
