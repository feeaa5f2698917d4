#pragma once

#include "engine/reflect/type.h"
#include "engine/render/mesh/polygon.h"

#include <map>
#include <string>

namespace engine {

/// Colours by name. As an asset it is written `Palette: {colors: {stone: "#6b7280"}}`.
class Palette : public Asset {
public:
    using Colors = std::map<std::string, Color, std::less<>>;

    static void Describe(Type<Palette>& type);

    Colors colors;
};

/// A painted polygon of a model.
struct Facet {
    Polygon corners;
    std::vector<Color> colors; ///< One for each corner.
    float glow = 0;            ///< 1 shows the colour whatever the light.
    std::string hiddenBy{};    ///< A material property that hides it while above 0.
};

/// The `palette` field: the path of a `Palette`, or its colours written in place.
struct PaletteField {
    Palette::Colors colors;
};

template <>
struct Codec<PaletteField> {
    static void Read(PaletteField& out, const Value& value, Resolver& resolver);
    static void Copy(PaletteField& to, const PaletteField& from, const Twins& /*twins*/) { to = from; }
};

/// The `shapes` field, kept as written until the palette is known too.
struct ShapeList {
    /// Fails at the line of a wrong shape. docs/engine/rendering.md describes them.
    std::vector<Facet> Build(const Palette::Colors& palette) const;

    Value written;
};

inline void ReadValue(ShapeList& out, const Value& value)
{
    out.written = value;
}

} // namespace engine
