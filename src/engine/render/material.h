#pragma once

#include "engine/reflect/type.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Blend { Opaque, Alpha, Additive };

/// What a material's properties come to when drawing.
struct Surface {
    Blend blend = Blend::Opaque;
    bool lit = true;
    Color color;             ///< Multiplies the mesh's colours.
    Color tint;              ///< Washes over them, the more the more colourful it is.
    Color emission = kBlack; ///< Added after lighting.
    Color accent;            ///< Multiplies the glowing shapes.
    Color rim = kBlack;      ///< Added where the surface turns away from the eye.
    float saturation = 1;
    float dissolved = 0;
    float edgeWidth = 1; ///< Of the glowing shapes, measured inward from the mesh's outer radius.
};

/// How something is drawn, as properties by name. docs/engine/rendering.md lists those that every material has.
class Material : public Asset, public std::enable_shared_from_this<Material> {
public:
    /// A colour, or a number in all four places.
    struct Property {
        Color value;
    };

    static void Describe(Type<Material>& type);

    /// What a visual without a material is drawn with.
    static const Material& Standard();

    std::shared_ptr<Material> Clone() const;

    bool Has(std::string_view property) const;
    /// Zero for a property it does not have; setting one adds it.
    Color GetColor(std::string_view property) const;
    float GetFloat(std::string_view property) const { return GetColor(property).r; }
    void SetColor(std::string_view property, const Color& color);
    void SetFloat(std::string_view property, float value) { SetColor(property, {value, value, value, value}); }
    void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }

    Color MainColor() const { return GetColor("_Color"); }
    void SetMainColor(const Color& color) { SetColor("_Color", color); }

    bool HasKeyword(std::string_view keyword) const;
    void SetKeyword(std::string_view keyword, bool enabled);

    const Surface& GetSurface() const;

private:
    Surface ComputeSurface() const;

    Blend m_blend = Blend::Opaque;
    bool m_lit = true;
    bool m_dissolves = false; ///< "_Alpha" then counts how far it has come apart.
    std::map<std::string, Property, std::less<>> m_properties;
    std::vector<std::string> m_keywords;
    mutable std::optional<Surface> m_surface;
};

void ReadValue(Material::Property& out, const Value& value);

} // namespace engine
