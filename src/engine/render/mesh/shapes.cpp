/*
 * Builds the facets of a mesh from shapes written as keyed values. BuildAll goes through a list
 * and BuildShape makes one shape: MakeSolid gives the bare geometry, or BuildAll the contents of a
 * group, and then the result is graded, deformed, posed, multiplied and mottled. A Line reads the
 * keys along the way and notes each one, so that those nobody asked for can be refused at the end.
 */
#include "engine/render/mesh/shapes.h"

#include "engine/base/random.h"
#include "engine/base/text.h"

#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <set>

namespace engine {
namespace {

using Facets = std::vector<Facet>;
using Solids::Solid;

constexpr int kMostSides = 96;
constexpr int kMostRepeats = 256;

/// One shape as written. It notes which keys were asked for, so that any other is reported.
class Line {
public:
    explicit Line(const Value& value) : m_value(value)
    {
        if (value.AsMap().empty()) {
            value.Fail("a shape begins with its kind, such as {box: 1}");
        }
    }

    const Value::Entry& Head() const { return m_value.entries.front(); }

    const Value* Find(std::string_view key)
    {
        // Noted even when the key is absent, so that the report can list all that the shape would
        // take. Only a view is kept, so the key's text must outlive the line, as a literal does.
        m_asked.insert(key);
        return m_value.Find(key);
    }

    template <class T>
    T Get(std::string_view key, T fallback)
    {
        if (const Value* value = Find(key)) {
            ReadValue(fallback, *value);
        }
        return fallback;
    }

    int Count(std::string_view key, int fallback, int least, int most)
    {
        const int count = Get(key, fallback);
        if (count < least || count > most) {
            m_value.Fail(fmt::format("'{}' goes from {} to {}", key, least, most));
        }
        return count;
    }

    void RefuseOtherKeys() const
    {
        for (const Value::Entry& entry : std::span(m_value.entries).subspan(1)) {
            if (!m_asked.contains(entry.key)) {
                entry.Fail(
                    fmt::format("this {} has no '{}'; it takes {}", Head().key, entry.key, fmt::join(m_asked, ", ")));
            }
        }
    }

private:
    const Value& m_value;
    std::set<std::string_view> m_asked;
};

/// What a group hands down to its shapes.
struct Paint {
    Color color;
    float glow = 0;
    std::string hiddenBy;
};

struct Extent {
    explicit Extent(const Facets& facets)
    {
        for (const Facet& facet : facets) {
            for (const Vec3& corner : facet.corners) {
                low = glm::min(low, corner);
                high = glm::max(high, corner);
                radius = std::max(radius, Length(Flat(corner)));
                // The nearest corner to the Y axis, from which RadiusShare counts, so that a ring
                // fades from its inner edge rather than from its empty middle.
                hole = std::min(hole, Length(Flat(corner)));
            }
        }
    }

    float HeightShare(const Vec3& point) const { return InverseLerp(low.y, high.y, point.y); }
    float RadiusShare(const Vec3& point) const { return InverseLerp(hole, radius, Length(Flat(point))); }

    // The extremes start inside out, so that the first corner sets both. Without facets they stay
    // that way, and Span refuses the negative height.
    Vec3 low{INFINITY};
    Vec3 high{-INFINITY};
    float radius = 0;
    float hole = INFINITY;
};

template <class T>
T Read(const Value& value)
{
    T result{};
    ReadValue(result, value);
    return result;
}

template <class Vector>
Vector ReadSize(const Value& value)
{
    const auto size = Read<Vector>(value);
    if (glm::any(glm::lessThanEqual(size, Vector()))) {
        value.Fail("a size must be above 0");
    }
    return size;
}

std::vector<Vec2> ReadPoints(const Value& value, std::size_t least)
{
    if (value.AsList().size() < least) {
        value.Fail(fmt::format("this needs at least {} points", least));
    }
    std::vector<Vec2> points;
    std::ranges::transform(value.items, std::back_inserter(points), Read<Vec2>);
    return points;
}

Color ReadColor(const Value& value, const Palette::Colors& palette)
{
    const auto named = palette.find(value.text);
    // A name in the palette wins over whatever the same text would mean as a colour.
    return named == palette.end() ? Read<Color>(value) : named->second;
}

Solid MakeSolid(Line& line)
{
    const std::string& kind = line.Head().key;
    const Value& measure = line.Head().value;
    const auto sides = [&line](int usual) { return line.Count("sides", usual, 3, kMostSides); };
    const auto bevel = [&line] { return line.Get("bevel", 0.0F); };
    const auto arc = [&line] { return std::min(line.Get("arc", 360.0F), 360.0F); };
    const auto size = [&measure] { return ReadSize<Vec3>(measure); };
    const auto pair = [&measure] { return Read<Vec2>(measure); };

    // Only the chosen maker runs, so only its keys are asked for: an `arc` on a box is reported,
    // not ignored.
    const std::map<std::string_view, std::function<Solid()>> makers{
        {"box", [&] { return Solids::Box(size(), bevel()); }},
        {"wedge", [&] { return Solids::Wedge(size(), bevel()); }},
        {"cylinder", [&] { return Solids::Cylinder(size(), sides(8), bevel()); }},
        {"cone", [&] { return Solids::Cone(size(), sides(6)); }},
        {"ball", [&] { return Solids::Ball(size(), sides(7)); }},
        {"dome", [&] { return Solids::Dome(size(), sides(8)); }},
        {"lathe", [&] { return Solids::Lathe(ReadPoints(measure, 2), sides(8)); }},
        {"torus", [&] { return Solids::Torus(pair().x, pair().y, sides(10), arc()); }},
        {"extrude", [&] { return Solids::Extrude(ReadPoints(measure, 3), line.Get("depth", 0.1F), bevel()); }},
        {"plane", [&] { return Solids::Plane(ReadSize<Vec2>(measure)); }},
        {"ring", [&] { return Solids::Ring(pair().x, pair().y, sides(32), arc()); }},
    };
    const auto maker = makers.find(kind);
    if (maker == makers.end()) {
        line.Head().Fail(fmt::format("'{}' is no shape; a shape begins with group, {}", kind,
                                     fmt::join(std::views::keys(makers), ", ")));
    }
    return maker->second();
}

template <class Change>
void MoveCorners(Facets& facets, Change change)
{
    for (Facet& facet : facets) {
        std::ranges::transform(facet.corners, facet.corners.begin(), change);
    }
}

Facets Transformed(Facets facets, const Mat4& matrix)
{
    MoveCorners(facets, [&matrix](const Vec3& corner) { return Vec3(matrix * Vec4(corner, 1)); });
    // Mirroring reverses the way the corners run, so they are turned round again to keep the front
    // outside, and the colours with them to stay at their corners.
    if (glm::determinant(matrix) < 0) {
        for (Facet& facet : facets) {
            std::ranges::reverse(facet.corners);
            std::ranges::reverse(facet.colors);
        }
    }
    return facets;
}

void Append(Facets& facets, Facets more)
{
    std::ranges::move(more, std::back_inserter(facets));
}

/// The same numbers for the same place, so that the facets that share a corner still meet.
RandomSource RandomAt(const Vec3& point)
{
    // Rounding to 1/512 of a metre absorbs small differences in arithmetic: 0.25 and 0.2501 both
    // come to 128.
    const Vec3 place = glm::round(point * 512.0F);
    const glm::ivec3 cell(Truncate(place.x), Truncate(place.y), Truncate(place.z));
    return RandomSource(std::hash<std::string>()(fmt::format("{} {} {}", cell.x, cell.y, cell.z)));
}

/// For after a change that may have warped the facets.
Facets Triangulated(const Facets& facets)
{
    Facets triangles;
    for (const Facet& facet : facets) {
        // A fan about the first corner makes two triangles of a face with four. A triangle stays
        // flat wherever its corners go, which the single normal of a mesh's face needs.
        for (std::size_t i = 2; i < facet.corners.size(); ++i) {
            triangles.push_back({{facet.corners[0], facet.corners[i - 1], facet.corners[i]},
                                 {facet.colors[0], facet.colors[i - 1], facet.colors[i]},
                                 facet.glow,
                                 facet.hiddenBy});
        }
    }
    return triangles;
}

void Deform(Facets& facets, Line& line)
{
    const Extent extent(facets);
    const Vec2 taper = line.Get("taper", Vec2(1));
    const Vec2 lean = line.Get("lean", Vec2());
    MoveCorners(facets, [&](const Vec3& corner) {
        const float share = extent.HeightShare(corner);
        // The foot stays put and the top gets the full change: with a taper of 0.5 and a lean of
        // 0.2, a corner at 1 goes to 0.7 at the top and to 0.85 halfway up.
        const Vec2 across = Vec2(corner.x, corner.z) * glm::mix(Vec2(1), taper, share) + lean * share;
        return Vec3(across.x, corner.y, across.y);
    });
    if (const float rough = line.Get("rough", 0.0F); rough > 0) {
        facets = Triangulated(facets);
        // RandomAt moves a corner alike in every facet that shares it, so no gaps open between
        // them.
        MoveCorners(facets, [rough](const Vec3& corner) { return corner + RandomAt(corner).InSphere() * rough; });
    }
}

void FadeToward(Facets& facets, const Color& color, float (Extent::*share)(const Vec3&) const)
{
    const Extent extent(facets);
    for (Facet& facet : facets) {
        for (std::size_t i = 0; i < facet.corners.size(); ++i) {
            facet.colors[i] = Lerp(facet.colors[i], color, (extent.*share)(facet.corners[i]));
        }
    }
}

void Grade(Facets& facets, Line& line, const Palette::Colors& palette)
{
    if (const Value* top = line.Find("top")) {
        FadeToward(facets, ReadColor(*top, palette), &Extent::HeightShare);
    }
    if (const Value* outer = line.Find("outer")) {
        FadeToward(facets, ReadColor(*outer, palette), &Extent::RadiusShare);
    }
}

void Mottle(Facets& facets, float amount)
{
    for (Facet& facet : facets) {
        // The whole facet gets one brightness, and an amount of 0.1 makes it 0.9 to 1.1.
        const float brightness = 1 + RandomAt(Centre(facet.corners)).Float(-amount, amount);
        for (Color& color : facet.colors) {
            color = (color * brightness).WithAlpha(color.a);
        }
    }
}

Mat4 Translation(const Vec3& offset)
{
    return glm::translate(Mat4(1), offset);
}

/// Lays the shape's height between two points.
Mat4 Span(const Extent& extent, const Vec3& from, const Vec3& to)
{
    const float height = extent.high.y - extent.low.y;
    // A flat shape has no height to stretch, and two equal points give no direction.
    if (height <= 0 || from == to) {
        throw Error("'from' and 'to' need a shape with a height, and must differ");
    }
    // Read from the right: the foot goes to height 0, the height is stretched, up is turned toward
    // `to`, and the foot lands on `from`. A shape 2 high laid across 6 metres is stretched by 3,
    // while its thickness stays.
    return Translation(from) * glm::mat4_cast(Quat(kUp, Normalized(to - from))) *
           glm::scale(Mat4(1), Vec3(1, Distance(from, to) / height, 1)) * Translation(-kUp * extent.low.y);
}

Mat4 Pose(const Extent& extent, Line& line)
{
    const Mat4 own = glm::mat4_cast(line.Get("turn", Quat())) * glm::scale(Mat4(1), line.Get("scale", Vec3(1)));
    // `to` goes before `on`, and `on` before `at`. The keys passed over are never asked for, so
    // RefuseOtherKeys reports them, as it does a `from` without `to`.
    if (const Value* to = line.Find("to")) {
        return Span(extent, line.Get("from", Vec3()), Read<Vec3>(*to)) * own;
    }
    if (const Value* on = line.Find("on")) {
        // The foot goes to the origin before the scale and turn, which therefore pivot on the
        // point that the shape stands on.
        return Translation(Read<Vec3>(*on)) * own * Translation(-kUp * extent.low.y);
    }
    return Translation(line.Get("at", Vec3())) * own;
}

void Repeat(Facets& facets, int count, const Mat4& step)
{
    Facets copy = facets;
    for (int i = 1; i < count; ++i) {
        // Each copy is stepped from the one before, so three with a step of 2 stand at 0, 2 and 4.
        copy = Transformed(std::move(copy), step);
        Append(facets, copy);
    }
}

void Multiply(Facets& facets, Line& line)
{
    const int repeats = line.Count("repeat", 1, 1, kMostRepeats);
    // Each stage copies all that the stage before has left: a `repeat` of 3, an `around` of 4 and
    // a `mirror` of xz come to 3 * 4 * 2 * 2 = 48 shapes.
    Repeat(facets, repeats, Translation(line.Get("step", kRight)));
    if (const int count = line.Count("around", 1, 1, kMostRepeats); count > 1) {
        // The turn is about the Y axis of the space in which the shape was posed, not about its
        // own middle, so only a shape placed off that axis forms a circle.
        Repeat(facets, count, glm::mat4_cast(Yaw(360.0F / static_cast<float>(count))));
    }
    for (const char axis : line.Get("mirror", std::string())) {
        if (axis < 'x' || axis > 'z') {
            throw Error("'mirror' takes axes, such as x or xz");
        }
        Vec3 flip(1);
        flip[axis - 'x'] = -1;
        Repeat(facets, 2, glm::scale(Mat4(1), flip));
    }
}

// Declared ahead because BuildShape and BuildAll call each other, once for each level of groups.
Facets BuildAll(const Value& list, const Palette::Colors& palette, const Paint& paint);

Facets BuildShape(const Value& written, const Palette::Colors& palette, Paint paint)
{
    Line line(written);
    if (const Value* color = line.Find("color")) {
        // `paint` is this shape's own copy, so what is set here reaches the shapes inside a group
        // but not its siblings.
        paint.color = ReadColor(*color, palette);
    }
    paint.glow = line.Get("glow", paint.glow);
    paint.hiddenBy = line.Get("hiddenBy", paint.hiddenBy);

    Facets facets;
    if (line.Head().key == "group") {
        facets = BuildAll(line.Head().value, palette, paint);
    } else {
        for (const Polygon& polygon : MakeSolid(line)) {
            facets.push_back({polygon, std::vector(polygon.size(), paint.color), paint.glow, paint.hiddenBy});
        }
    }
    // Grading comes first, so the shares of height and radius are those of the shape before it is
    // bent or moved; the colours then travel with their corners.
    Grade(facets, line, palette);
    Deform(facets, line);
    // The extent is measured anew, since Deform may have moved the foot and top that `on` and `to`
    // go by.
    facets = Transformed(facets, Pose(Extent(facets), line));
    Multiply(facets, line);
    if (const float mottle = line.Get("mottle", 0.0F); mottle > 0) {
        // Brightness depends on the place, so mottling after Multiply makes the copies differ.
        // Roughness was applied before it and is the same in each.
        Mottle(facets, mottle);
    }
    // This has to come last: a key that is asked for later would be refused as unknown.
    line.RefuseOtherKeys();
    return facets;
}

Facets BuildAll(const Value& list, const Palette::Colors& palette, const Paint& paint)
{
    Facets facets;
    for (const Value& shape : list.AsList()) {
        shape.Blame([&] { Append(facets, BuildShape(shape, palette, paint)); });
    }
    return facets;
}

} // namespace

ENGINE_REGISTER(Palette);

void Palette::Describe(Type<Palette>& type)
{
    type.Field("colors", &Palette::colors);
}

void Codec<PaletteField>::Read(PaletteField& out, const Value& value, Resolver& resolver)
{
    // A scalar refers to a palette asset, whose colours are copied; anything else holds the
    // colours themselves.
    if (value.kind == Value::Kind::Scalar) {
        std::shared_ptr<Palette> palette;
        Codec<std::shared_ptr<Palette>>::Read(palette, value, resolver);
        out.colors = palette->colors;
    } else {
        Codec<Palette::Colors>::Read(out.colors, value, resolver);
    }
}

std::vector<Facet> ShapeList::Build(const Palette::Colors& palette) const
{
    return BuildAll(written, palette, {});
}

} // namespace engine
