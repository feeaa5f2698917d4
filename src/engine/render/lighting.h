#pragma once

#include "engine/render/visual.h"

namespace engine {

/// The light and air of a place.
struct Lighting {
    Color key{0.62F, 0.56F, 0.46F};
    Quat keyAngles = FromEuler({52, 40, 0}); ///< The key light shines along this rotation's forward.
    Color sky{0.5F, 0.53F, 0.64F};           ///< The ambient light on what faces up.
    Color ground{0.3F, 0.26F, 0.34F};        ///< And on what faces down.
    bool fog = false;
    Color fogColor{0.06F, 0.06F, 0.11F};
    Vec2 fogRange{24, 48};  ///< Metres in front of the camera at which the fog begins and is complete.
    float vignette = 0.35F; ///< How far the picture's corners sink into the fog's colour, with or without fog.
};

/// Sets the lighting while it is the one enabled last: an added scene's holds over the main one's until it is unloaded.
class Atmosphere : public Component, public Lighting {
public:
    static void Describe(Type<Atmosphere>& type);

    /// A neutral daylight when no atmosphere is enabled.
    static Lighting CurrentLighting();
    /// Switches the fog of the atmosphere that holds now, if there is one.
    static void SetFog(bool enabled);

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A pool of light on everything around its node, at whatever height, and a halo in the air. It casts no shadows.
class Glow : public Visual {
public:
    static void Describe(Type<Glow>& type);

    void SetColor(const Color& color) { m_color = color; }
    void SetIntensity(float intensity) { m_intensity = intensity; }

    void Draw(DrawList& list) const override;

private:
    Color m_color{1, 0.6F, 0.25F};
    float m_intensity = 1;
    float m_radius = 4;  ///< Metres, before the node's scale.
    float m_halo = 0;    ///< Metres across.
    float m_flicker = 0; ///< The share of its light that comes and goes.
};

/// While one is enabled, the brightest parts of the world bleed into their surroundings. It costs several
/// milliseconds without a GPU, so it is for showpieces.
class Bloom : public Component {
public:
    static void Describe(Type<Bloom>& type);

    /// The one enabled last, or none.
    static Ref<Bloom> Current();

    float Threshold() const { return m_threshold; }
    float Intensity() const { return m_intensity; }

private:
    void OnEnable() override;
    void OnDisable() override;

    float m_threshold = 0.55F; ///< The brightness from which colours bleed.
    float m_intensity = 1.4F;
};

} // namespace engine
