/*
 * Keeps a material's named properties and boils them down to the Surface used for drawing. Lookups
 * go through GetColor, which prefers the material's own value, then the standard table, then zero.
 * GetSurface computes its result once and keeps it, so whatever changes a property or keyword must
 * drop m_surface, as SetColor and SetKeyword do.
 */
#include "engine/render/material.h"

#include "engine/base/text.h"

#include <algorithm>

namespace engine {
namespace {

/// The game flashes with four times a colour, which in full would leave nothing but a white outline.
constexpr float kEmissionGain = 0.4F;
/// The "_Edge" at which glowing shapes have the width that they were written with.
constexpr float kWidestEdge = 2;

constexpr std::pair<std::string_view, Color> kStandardProperties[] = {
    {"_Color", kWhite},
    {"_Alpha", kWhite},
    {"_TintColor", kWhite},
    {"_BaseTint", kWhite},
    {"_Saturation", kWhite},
    {"_EmissiveColor", kBlack},
    {"_GlowPower", kClear},
    {"_GlowColor", {1, 0.62F, 0.15F}},
    {"_EmissionColor", {0.9F, 0.4F, 0.1F}},
};

const Color* FindStandard(std::string_view property)
{
    for (const auto& [name, value] : kStandardProperties) {
        if (name == property) {
            return &value;
        }
    }
    return nullptr;
}

} // namespace

ENGINE_REGISTER(Material);

void Material::Describe(Type<Material>& type)
{
    type.Field("blend", &Material::m_blend);
    type.Field("lit", &Material::m_lit);
    type.Field("dissolves", &Material::m_dissolves);
    type.Field("properties", &Material::m_properties);
    type.Field("keywords", &Material::m_keywords);
}

const Material& Material::Standard()
{
    static const Material standard;
    return standard;
}

std::shared_ptr<Material> Material::Clone() const
{
    auto clone = std::make_shared<Material>();
    TypeOf<Material>().Copy(clone.get(), this, {});
    return clone;
}

bool Material::Has(std::string_view property) const
{
    return m_properties.contains(property) || FindStandard(property);
}

Color Material::GetColor(std::string_view property) const
{
    if (const auto found = m_properties.find(property); found != m_properties.end()) {
        return found->second.value;
    }
    // A dissolving material without its own "_Alpha" must start whole, so the standard white,
    // which would count as fully dissolved, gives way to zero.
    const Color* standard = m_dissolves && property == "_Alpha" ? nullptr : FindStandard(property);
    return standard ? *standard : kClear;
}

void Material::SetColor(std::string_view property, const Color& color)
{
    m_properties[std::string(property)].value = color;
    m_surface.reset();
}

bool Material::HasKeyword(std::string_view keyword) const
{
    return std::ranges::find(m_keywords, keyword) != m_keywords.end();
}

void Material::SetKeyword(std::string_view keyword, bool enabled)
{
    // Erasing first keeps a keyword from being listed twice when it is enabled again.
    std::erase(m_keywords, keyword);
    if (enabled) {
        m_keywords.emplace_back(keyword);
    }
    m_surface.reset();
}

const Surface& Material::GetSurface() const
{
    // The reference handed out is good until the next SetColor or SetKeyword resets the cache.
    if (!m_surface) {
        m_surface = ComputeSurface();
    }
    return *m_surface;
}

Surface Material::ComputeSurface() const
{
    const float alpha = Clamp01(GetFloat("_Alpha"));
    const Color color = MainColor() * GetColor("_BaseTint");
    // "_Alpha" either scales the main colour's alpha, so that 0.5 and 0.5 give 0.25, or goes to
    // `dissolved`, never both. "_Emissive_Color" has no standard value, and the zero from GetColor
    // would black out the shapes that it multiplies, hence white. An "_Edge" of 8 gives the square
    // root of 2 / 8, a width of 0.5; up to 2, or without one, the width is 1.
    return {
        .blend = m_blend,
        .lit = m_lit && m_blend != Blend::Additive,
        .color = color.WithAlpha(MainColor().a * (m_dissolves ? 1 : alpha)),
        .tint = GetColor("_TintColor"),
        .emission = GetColor("_EmissiveColor") * kEmissionGain +
                    (HasKeyword("_EMISSION") ? GetColor("_EmissionColor") : kClear),
        .accent = Has("_Emissive_Color") ? GetColor("_Emissive_Color") : kWhite,
        .rim = GetColor("_GlowColor") * GetFloat("_GlowPower"),
        .saturation = GetFloat("_Saturation"),
        .dissolved = m_dissolves ? alpha : 0,
        .edgeWidth = std::sqrt(kWidestEdge / std::max(GetFloat("_Edge"), kWidestEdge)),
    };
}

void ReadValue(Material::Property& out, const Value& value)
{
    if (const std::optional<float> number = ParseFloat(value.text)) {
        // A lone number fills all four places, so that GetFloat, which reads only the red one,
        // finds it again.
        out.value = {*number, *number, *number, *number};
    } else {
        ReadValue(out.value, value);
    }
}

} // namespace engine
