/*
 * Keeps the enabled atmospheres and blooms in lists where the one enabled last is current, and
 * draws glows as a pool of light with an optional halo. A glow hands its pool and its quad to the
 * `DrawList` and makes no GL calls itself.
 */
#include "engine/render/lighting.h"

#include "engine/base/creation_order.h"
#include "engine/base/slot.h"
#include "engine/render/draw/draw_list.h"
#include "engine/render/draw/shading.h"

namespace engine {
namespace {

constexpr float kHaloOpacity = 0.55F;

// Enabling B after A makes B current, and disabling B brings A back. Disabling A meanwhile changes
// nothing that shows.
Slot<std::vector<Ref<Atmosphere>>> atmospheres;
Slot<std::vector<Ref<Bloom>>> blooms;

/// From 0 to 1, without a beat that the eye would find.
float Waver(double seconds)
{
    // The weights add up so that the result stays between 0 and 1: 0.5 plus or minus at most 0.3
    // and 0.2.
    return static_cast<float>(0.5 + 0.3 * std::sin(seconds * 9.1) + 0.2 * std::sin(seconds * 23.3));
}

} // namespace

ENGINE_REGISTER(Atmosphere);
ENGINE_REGISTER(Glow);
ENGINE_REGISTER(Bloom);

void Atmosphere::Describe(Type<Atmosphere>& type)
{
    type.Field("key", &Lighting::key);
    type.Field("keyAngles", &Lighting::keyAngles);
    type.Field("sky", &Lighting::sky);
    type.Field("ground", &Lighting::ground);
    type.Field("fog", &Lighting::fog);
    type.Field("fogColor", &Lighting::fogColor);
    type.Field("fogRange", &Lighting::fogRange);
    type.Field("vignette", &Lighting::vignette);
}

Lighting Atmosphere::CurrentLighting()
{
    // Returns a copy of the settings, or the defaults of `Lighting` when no atmosphere is enabled.
    return atmospheres->empty() ? Lighting() : Lighting(*atmospheres->back());
}

void Atmosphere::SetFog(bool enabled)
{
    if (!atmospheres->empty()) {
        // Changes only the current atmosphere, which keeps the setting after another takes over.
        // With none enabled, the call does nothing.
        atmospheres->back()->fog = enabled;
    }
}

void Atmosphere::OnEnable()
{
    atmospheres->emplace_back(this);
}

void Atmosphere::OnDisable()
{
    std::erase(*atmospheres, Ref(this));
}

void Glow::Describe(Type<Glow>& type)
{
    type.Extends<Visual>();
    type.Field("color", &Glow::m_color);
    type.Field("intensity", &Glow::m_intensity);
    type.Field("radius", &Glow::m_radius);
    type.Field("halo", &Glow::m_halo);
    type.Field("flicker", &Glow::m_flicker);
}

void Glow::Draw(DrawList& list) const
{
    const View& view = list.GetView();
    const Vec3 position = GetNode().Position();
    // Only the X scale counts, so the node should be scaled evenly. The absolute value keeps a
    // mirrored node from giving a negative radius.
    const float scale = std::abs(GetNode().WorldScale().x);
    // The larger reach decides, since the pool can light surfaces in the picture while the glow
    // itself is outside it.
    if (!view.Sees({position, std::max(m_radius, m_halo) * scale})) {
        return;
    }
    // The creation order shifts the time, so glows made one after another do not flicker in step.
    // With intensity 2, flicker 0.25 and a waver of 0.4, the strength is 1.8.
    const float strength = m_intensity * (1 - m_flicker * Waver(Time::Now() + CreationOrderOf(*this)));
    list.AddPool({position, m_radius * scale, Rgb(m_color) * strength});

    if (const float halo = m_halo * scale; halo > 0) {
        // Drawn nearer to the eye, so that it is not cut by the wall or floor that it hangs beside.
        const Vec3 centre = position + view.TowardEye(position) * (halo / 2);
        // Uses the centre already moved toward the eye, the same one the quad is drawn at.
        list.BeginTranslucent(centre, Order());
        // The view's right and up axes turn the quad to the camera whatever way the node is
        // turned.
        list.AddQuad({centre, view.right * halo, view.up * halo},
                     list.GetAtlas().Find({}, Stamp::Soft, view.PixelsAcross(halo, centre)),
                     Premultiplied(m_color.WithAlpha(strength * kHaloOpacity), true));
    }
}

void Bloom::Describe(Type<Bloom>& type)
{
    type.Field("threshold", &Bloom::m_threshold);
    type.Field("intensity", &Bloom::m_intensity);
}

Ref<Bloom> Bloom::Current()
{
    // An empty `Ref` tells the caller that no bloom is enabled.
    return blooms->empty() ? Ref<Bloom>() : blooms->back();
}

void Bloom::OnEnable()
{
    blooms->emplace_back(this);
}

void Bloom::OnDisable()
{
    std::erase(*blooms, Ref(this));
}

} // namespace engine
