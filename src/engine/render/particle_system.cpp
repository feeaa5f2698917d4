/*
 * Gives birth to particles over time and draws them as textured quads or as meshes. Begin resets
 * the clock of a round, and Advance then ages the particles, drops the dead and lets RunEmitter
 * add new ones through AddParticle. Place, colour and size are not stored from frame to frame:
 * Draw works them out from the birth values and the age. This rests on every stored particle
 * having a life greater than its age, so that age / life stays below 1.
 */
#include "engine/render/particle_system.h"

#include "engine/render/draw/draw_list.h"

#include <glm/ext/matrix_transform.hpp>

#include <utility>

namespace engine {
namespace {

// Bounds the particles alive in one system, and also the loops that add them, so that a huge count
// costs no more than this many tries.
constexpr int kMostParticles = 500;
/// A longer move in one frame is a jump, such as out of a pool, and leaves no particles on its way.
constexpr float kLongestStride = 4;
constexpr float kGroundClearance = 0.04F;

float Between(RandomSource& random, const Vec2& range)
{
    return Lerp(range.x, range.y, random.Float());
}

} // namespace

ENGINE_REGISTER(ParticleSystem);

void ParticleSystem::Describe(Type<ParticleSystem>& type)
{
    type.Extends<Effect>();
    type.Field("playOnEnable", &ParticleSystem::m_playOnEnable);
    type.Field("sound", &ParticleSystem::m_sound);
    type.Field("loop", &ParticleSystem::m_loop);
    type.Field("duration", &ParticleSystem::m_duration);
    type.Field("delay", &ParticleSystem::m_delay);
    type.Field("rate", &ParticleSystem::m_rate);
    type.Field("perMetre", &ParticleSystem::m_perMetre);
    type.Field("burst", &ParticleSystem::m_burst);
    type.Field("emitter", &ParticleSystem::m_emitter);
    type.Field("area", &ParticleSystem::m_area);
    type.Field("direction", &ParticleSystem::m_direction);
    type.Field("spread", &ParticleSystem::m_spread);
    type.Field("radial", &ParticleSystem::m_radial);
    type.Field("local", &ParticleSystem::m_local);
    type.Field("life", &ParticleSystem::m_life);
    type.Field("speed", &ParticleSystem::m_speed);
    type.Field("gravity", &ParticleSystem::m_gravity);
    type.Field("drag", &ParticleSystem::m_drag);
    type.Field("orbit", &ParticleSystem::m_orbit);
    type.Field("size", &ParticleSystem::m_size);
    type.Field("sizeOverLife", &ParticleSystem::m_sizeOverLife);
    type.Field("angle", &ParticleSystem::m_angle);
    type.Field("spin", &ParticleSystem::m_spin);
    type.Field("stretch", &ParticleSystem::m_stretch);
    type.Field("color", &ParticleSystem::m_color);
    type.Field("stamp", &ParticleSystem::m_stamp);
    type.Field("sprite", &ParticleSystem::m_sprite);
    type.Field("mesh", &ParticleSystem::m_mesh);
    type.Field("facing", &ParticleSystem::m_facing);
    type.Field("additive", &ParticleSystem::m_additive);
    type.Action("Play", &ParticleSystem::Play);
    type.Action("Stop", &ParticleSystem::Stop);
    type.Action("Emit", &ParticleSystem::Emit);
}

// Starts this system alone, where Play also starts the ones below.
void ParticleSystem::OnEnable()
{
    Visual::OnEnable();
    if (m_playOnEnable) {
        Begin();
    }
}

// The particles go at once, unlike after Stop, so none reappear when it is enabled again.
void ParticleSystem::OnDisable()
{
    Visual::OnDisable();
    m_particles.clear();
    m_emitting = false;
}

void ParticleSystem::Play()
{
    for (const Ref<ParticleSystem>& system : GetNode().FindAllInChildren<ParticleSystem>()) {
        system->Begin();
    }
}

void ParticleSystem::Stop()
{
    for (const Ref<ParticleSystem>& system : GetNode().FindAllInChildren<ParticleSystem>()) {
        system->m_emitting = false;
    }
}

void ParticleSystem::Emit(int count)
{
    if (!IsActiveAndEnabled()) {
        return;
    }
    for (int i = 0; i < std::min(count, kMostParticles); ++i) {
        AddParticle({}, 0);
    }
    KeepAdvancing();
}

// Nothing is born before the end of the frame, because an effect is often placed after it is switched on.
void ParticleSystem::Begin()
{
    // A system without a loop starts its round afresh even while emitting. Particles already born
    // stay in either case.
    if (!IsEnabled() || !GetNode().IsActive() || (m_emitting && m_loop)) {
        return;
    }
    m_emitting = true;
    m_burstDue = true;
    // A delay of 0.5 starts the clock at -0.5, and RunEmitter emits nothing until it reaches 0.
    m_clock = -m_delay;
    m_owed = 0;
    // Without this, the way moved since an earlier run would count for perMetre.
    m_lastPosition.reset();
    KeepAdvancing();
    if (!m_sound.path.empty()) {
        Audio::PlayOneShot(m_sound, GetNode().Position());
    }
}

// Ageing comes before the births, so that a newborn keeps the age RunEmitter gave it instead of
// gaining a whole frame more.
bool ParticleSystem::Advance(float seconds)
{
    for (Particle& particle : m_particles) {
        particle.age += seconds;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (m_emitting) {
        RunEmitter(seconds);
    }
    return IsPlaying();
}

void ParticleSystem::RunEmitter(float seconds)
{
    m_clock += seconds;
    if (m_clock < 0) {
        return;
    }
    // The flag is cleared as it is read, so the burst comes once a round, in the first frame after
    // the delay.
    if (std::exchange(m_burstDue, false)) {
        Emit(m_burst);
    }

    const Vec3 position = GetNode().Position();
    // Points from the present place back to the last one. The first frame of a run has no last
    // place and counts as no movement.
    Vec3 wayBack = m_lastPosition.value_or(position) - position;
    if (Length(wayBack) > kLongestStride) {
        wayBack = {};
    }
    m_lastPosition = position;

    // Births are spread over the frame's time and way, or a fast emitter would leave clumps.
    m_owed += std::max(m_rate, 0.0F) * seconds + m_perMetre * Length(wayBack);
    // At a rate of 90 and frames of 1/60 second, 1.5 are owed: one is born and 0.5 is carried
    // over, so the next frame owes 2.
    const int count = std::min(Truncate(m_owed), kMostParticles);
    // Drops the whole part even where the cap cut the count, so no backlog builds up.
    m_owed -= std::floor(m_owed);
    for (int i = 0; i < count; ++i) {
        // Four births get 0, 0.25, 0.5 and 0.75: how far back in the frame each one lies, in time
        // and along the way.
        const float earlier = static_cast<float>(i) / static_cast<float>(count);
        AddParticle(wayBack * earlier, seconds * earlier);
    }

    if (m_clock >= m_duration) {
        // The overshoot is kept, so rounds do not drift: with a duration of 1, a clock of 1.02
        // goes on from 0.02.
        m_clock -= m_duration;
        m_emitting = m_burstDue = m_loop;
    }
}

void ParticleSystem::AddParticle(const Vec3& shift, float age)
{
    // When full, new particles are refused and the old ones live on.
    if (ParticleCount() >= kMostParticles) {
        return;
    }
    Particle particle{.origin = RandomPlace(), .age = age};
    particle.velocity = RandomDirection(particle.origin);
    particle.velocity *= Between(m_random, m_speed);
    particle.life = Between(m_random, m_life);
    particle.size = Between(m_random, m_size);
    particle.angle = Between(m_random, m_angle);
    particle.spin = Between(m_random, m_spin);
    // World particles are fixed in the world at birth. The 1 lets the node's position move the
    // origin, and the 0 keeps it out of the velocity, which is only turned and scaled. Local ones
    // stay in node coordinates, take no shift, and are transformed in PositionAt.
    if (!m_local) {
        const Mat4& pose = GetNode().WorldMatrix();
        particle.origin = Vec3(pose * Vec4(particle.origin, 1)) + shift;
        particle.velocity = pose * Vec4(particle.velocity, 0);
    }
    // One set back in time may have outlived its life already: an age of 0.015 with a life of 0.01
    // is not stored.
    if (particle.life > age) {
        m_particles.push_back(particle);
    }
}

Vec3 ParticleSystem::RandomPlace()
{
    if (m_area == Vec3()) {
        return {};
    }
    // The random points reach from -1 to 1, so an area 4 wide gives places from -2 to 2.
    const Vec3 half = m_area / 2.0F;
    if (m_emitter == Emitter::Ball) {
        return m_random.InSphere() * half;
    }
    if (m_emitter == Emitter::Box) {
        return Vec3{m_random.Float(-1, 1), m_random.Float(-1, 1), m_random.Float(-1, 1)} * half;
    }
    // Normalizing pushes a point of the disc out to its rim. Both shapes lie flat in the node's x
    // and z, so the height of the area has no effect on them.
    const Vec2 point = m_emitter == Emitter::Ring ? Normalized(m_random.InDisc()) : m_random.InDisc();
    return Vec3(point.x, 0, point.y) * half;
}

Vec3 ParticleSystem::RandomDirection(const Vec3& place)
{
    if (m_speed == Vec2()) {
        return {};
    }
    if (m_radial) {
        return Normalized(place);
    }
    // This is the cosine of the angle to the direction, and drawing it evenly spreads directions
    // evenly over the sphere. A spread of 60 gives 0.5 to 1, and 180 gives -1 to 1, which is every
    // direction.
    const float along = m_random.Float(std::cos(glm::radians(m_spread)), 1);
    const Vec2 aside = Normalized(m_random.InDisc()) * std::sqrt(1 - along * along);
    return LookRotation(m_direction) * Vec3(aside, along);
}

Vec3 ParticleSystem::PositionAt(const Particle& particle, float age) const
{
    // Drag makes velocity decay exponentially; flight is the integral of that decay, and fall the
    // integral of flight. With drag 1 at age 1 they are about 0.63 and 0.37, against 1 and 0.5
    // without drag. Near zero drag the division would lose precision, so the plain formulas take
    // over.
    const bool isSlowed = m_drag > 0.01F;
    const float flight = isSlowed ? (1 - std::exp(-m_drag * age)) / m_drag : age;
    const float fall = isSlowed ? (age - flight) / m_drag : age * age / 2;
    Vec3 position = particle.origin + particle.velocity * flight;
    if (m_local) {
        position = GetNode().ToWorld(Yaw(m_orbit * age) * position);
    }
    // Applied after the node's transform, so that local particles also fall straight down in the
    // world however the node is tilted.
    return position - kUp * (m_gravity * fall * Scale());
}

Color ParticleSystem::ColorOf(const Particle& particle) const
{
    return m_color.At(particle.age / particle.life);
}

Quad ParticleSystem::QuadOf(const Particle& particle, const Vec3& position, float size, const View& view) const
{
    if (m_stretch > 0) {
        // The way covered in the last m_stretch seconds, or since birth for a younger particle.
        // The quad is centred on its middle. A particle that rests or flies along the view gives
        // no sideways direction and is drawn unstretched below.
        const Vec3 way = position - PositionAt(particle, std::max(particle.age - m_stretch, 0.0F));
        if (const Vec3 aside = Normalized(glm::cross(way, view.forward)); aside != Vec3()) {
            return {position - way / 2.0F, aside * size, way + Normalized(way) * size};
        }
    }
    Quad plane{position, view.right, view.up};
    if (m_facing == Facing::Ground) {
        plane = {position + kUp * kGroundClearance, GetNode().Right(), GetNode().Forward()};
    } else if (m_facing == Facing::Node) {
        plane = {position, GetNode().Right(), GetNode().Up()};
    }
    const float angle = glm::radians(particle.angle + particle.spin * particle.age);
    // Turns both axes within their plane: at 90 degrees across becomes minus upward, and upward
    // becomes across.
    const Vec2 turn = Vec2(std::cos(angle), std::sin(angle)) * size;
    return {plane.centre, plane.across * turn.x - plane.upward * turn.y, plane.across * turn.y + plane.upward * turn.x};
}

void ParticleSystem::Draw(DrawList& list) const
{
    const View& view = list.GetView();
    const float scale = Scale();
    std::optional<Patch> patch;
    for (const Particle& particle : m_particles) {
        const Vec3 position = PositionAt(particle, particle.age);
        const float size = particle.size * scale * m_sizeOverLife.Evaluate(particle.age / particle.life);
        if (!view.Sees({position, size})) {
            continue;
        }
        if (m_mesh) {
            const float angle = particle.angle + particle.spin * particle.age;
            const Mat4 pose = glm::translate(Mat4(1), position) * glm::mat4_cast(FromEuler(Vec3(angle)));
            list.AddMesh(*m_mesh, glm::scale(pose, Vec3(size)), GetMaterial(), ColorOf(particle), Order());
            continue;
        }
        // Looked up once, at the first visible quad, and shared by the rest. If none is visible,
        // no translucent batch is begun.
        if (!patch) {
            // Later particles may be larger than this one, so the top of the size range counts
            // too.
            const float largest = std::max(size, m_size.y * scale);
            patch = list.GetAtlas().Find(m_sprite, m_stamp, view.PixelsAcross(largest, position));
            list.BeginTranslucent(GetNode().Position(), Order());
        }
        list.AddQuad(QuadOf(particle, position, size, view), *patch,
                     Premultiplied(ColorOf(particle) * GetMaterial().GetSurface().color, m_additive));
    }
}

} // namespace engine
