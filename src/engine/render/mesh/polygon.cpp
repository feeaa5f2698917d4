/*
 * Builds the basic solids out of convex polygons. Most are stacks of loops with equally many
 * corners: Circles or Rectangle make the loops, Skin walls each to the next and CappedSkin closes
 * the ends, while Extrude fills its ends with triangles. Every polygon passes through Add, so the
 * makers may hand it collapsed ones. The fronts face outward only if the loops are stacked from
 * bottom to top, or from back to front.
 */
#include "engine/render/mesh/polygon.h"

#include "engine/base/error.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <numeric>

namespace engine {

Vec3 AreaVector(std::span<const Vec3> polygon)
{
    Vec3 sum;
    for (std::size_t i = 2; i < polygon.size(); ++i) {
        // Each term is twice the area of one triangle in the fan about the first corner. Where an
        // outline is concave, triangles that turn the other way subtract the excess, so Extrude
        // can tell the direction of any outline by the sign.
        sum += glm::cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
    }
    return sum;
}

Vec3 Centre(std::span<const Vec3> points)
{
    return std::accumulate(points.begin(), points.end(), Vec3()) / static_cast<float>(points.size());
}

namespace Solids {
namespace {

constexpr float kFullTurn = 360;
// Metres for Box and Extrude, but a share of the size for what Turned stretches afterwards.
constexpr float kSamePoint = 1e-5F;
constexpr int kTubeSides = 5;

/// Drops the corners that coincide, as at the tip of a cone, and the polygon if too few are left.
void Add(Solid& solid, Polygon polygon)
{
    const auto coincide = [](const Vec3& a, const Vec3& b) { return glm::distance(a, b) < kSamePoint; };
    polygon.erase(std::unique(polygon.begin(), polygon.end(), coincide), polygon.end());
    // std::unique compares only neighbours, so the last corner is held against the first here.
    // This also empties a polygon that shrank to one point.
    if (coincide(polygon.front(), polygon.back())) {
        polygon.pop_back();
    }
    if (polygon.size() >= 3) {
        solid.push_back(std::move(polygon));
    }
}

Polygon Reversed(Polygon polygon)
{
    std::ranges::reverse(polygon);
    return polygon;
}

/// The walls between each loop of points and the next.
Solid Skin(const std::vector<Polygon>& loops, bool closed = true)
{
    Solid solid;
    for (std::size_t level = 1; level < loops.size(); ++level) {
        const Polygon& below = loops[level - 1];
        const Polygon& above = loops[level];
        for (std::size_t i = 0; i + (closed ? 0 : 1) < below.size(); ++i) {
            const std::size_t next = (i + 1) % below.size();
            Add(solid, {below[i], below[next], above[next], above[i]});
        }
    }
    return solid;
}

Solid CappedSkin(const std::vector<Polygon>& loops)
{
    Solid solid = Skin(loops);
    Add(solid, Reversed(loops.front()));
    Add(solid, loops.back());
    return solid;
}

/// A whole circle turns a side, not a corner, toward forward, so that four sides make a square.
Polygon Circle(const Vec2& radiusAndHeight, int sides, float arc)
{
    const float step = glm::radians(arc) / static_cast<float>(sides);
    const bool isWhole = arc >= kFullTurn;
    // Four sides of a whole circle have corners at 45, 135, 225 and 315 degrees, so a side faces
    // forward. An arc of 90 degrees in three sides has them at -45, -15, 15 and 45, one more than
    // its sides.
    const float first = isWhole ? step / 2 : -glm::radians(arc) / 2;
    Polygon circle;
    for (int i = 0; i < (isWhole ? sides : sides + 1); ++i) {
        const float angle = first + step * static_cast<float>(i);
        circle.emplace_back(std::sin(angle) * radiusAndHeight.x, radiusAndHeight.y,
                            std::cos(angle) * radiusAndHeight.x);
    }
    return circle;
}

std::vector<Polygon> Circles(const std::vector<Vec2>& profile, int sides, float arc = kFullTurn)
{
    std::vector<Polygon> circles;
    circles.reserve(profile.size());
    for (const Vec2& point : profile) {
        circles.push_back(Circle(point, sides, arc));
    }
    return circles;
}

Solid Transformed(Solid solid, const glm::mat3& matrix)
{
    for (Polygon& polygon : solid) {
        for (Vec3& corner : polygon) {
            // The corners keep their order, so the matrix must not mirror, or the fronts would
            // turn inward.
            corner = matrix * corner;
        }
    }
    return solid;
}

/// Turns a profile that lies within a unit cube and stretches the result to `size`.
Solid Turned(const std::vector<Vec2>& profile, int sides, const Vec3& size)
{
    // With its corners at a radius of 0.5, a square's sides lie only 0.354 from the axis; times
    // 1.414 that is 0.5 again.
    const float widening = sides == 4 ? glm::root_two<float>() : 1; // A square fills its size by its sides.
    return Transformed(CappedSkin(Circles(profile, sides)),
                       {size.x * widening, 0, 0, 0, size.y, 0, 0, 0, size.z * widening});
}

/// Points of a unit circle, from one angle above the level to another.
std::vector<Vec2> Arc(float fromDegrees, float toDegrees, int steps)
{
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        const float angle =
            glm::radians(Lerp(fromDegrees, toDegrees, static_cast<float>(i) / static_cast<float>(steps)));
        points.emplace_back(std::cos(angle), std::sin(angle));
    }
    return points;
}

Polygon Rectangle(const Vec2& half, float height, float cornerCut)
{
    // There are eight corners even when nothing is cut, so that Skin can pair the loops of a Box;
    // Add merges those that coincide.
    const Vec2 inner = half - cornerCut;
    return {{inner.x, height, half.y},  {half.x, height, inner.y},   {half.x, height, -inner.y},
            {inner.x, height, -half.y}, {-inner.x, height, -half.y}, {-half.x, height, -inner.y},
            {-half.x, height, inner.y}, {-inner.x, height, half.y}};
}

/// Positive when the way from `a` over `b` to `c` bends from X toward Y.
float Bend(const Vec2& a, const Vec2& b, const Vec2& c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

using Triangle = std::array<std::size_t, 3>;

bool IsEar(const std::vector<Vec2>& outline, const Triangle& ear, const std::vector<std::size_t>& left)
{
    const Vec2& a = outline[ear[0]];
    const Vec2& b = outline[ear[1]];
    const Vec2& c = outline[ear[2]];
    // A straight corner counts as an ear too, so that points along a side can be cut away. Another
    // point on the line from `c` to `a` forbids the cut, which would run through it; points on the
    // other two sides do not.
    return Bend(a, b, c) >= 0 && std::ranges::none_of(left, [&](std::size_t other) {
               const Vec2& point = outline[other];
               return std::ranges::find(ear, other) == ear.end() && Bend(a, b, point) > 0 && Bend(b, c, point) > 0 &&
                      Bend(c, a, point) >= 0;
           });
}

std::vector<Triangle> Triangulate(const std::vector<Vec2>& outline)
{
    std::vector<std::size_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<Triangle> triangles;
    for (std::size_t i = 0; left.size() >= 3;) {
        // A full round has found no ear. Each cut starts the round anew, since it can turn a
        // neighbouring corner into an ear.
        if (i == left.size()) {
            throw Error("the outline crosses itself");
        }
        const Triangle ear{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
        if (IsEar(outline, ear, left)) {
            triangles.push_back(ear);
            std::erase(left, ear[1]);
            i = 0;
        } else {
            ++i;
        }
    }
    return triangles;
}

/// The outline at depth `z`, with each side moved inward by `inset`.
Polygon Layer(const std::vector<Vec2>& outline, float z, float inset)
{
    constexpr float kSharpestMitre = 0.25F;
    const auto inward = [](const Vec2& from, const Vec2& to) { return Normalized(Vec2(from.y - to.y, to.x - from.x)); };
    Polygon layer;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 before = inward(outline[(i + outline.size() - 1) % outline.size()], outline[i]);
        const Vec2 after = inward(outline[i], outline[(i + 1) % outline.size()]);
        // At a right angle the sum is 1.41 long and the divisor is 1, which moves both sides by
        // exactly `inset`. The floor keeps a needle-sharp corner from shooting far off.
        const Vec2 mitre = (before + after) / std::max(1 + glm::dot(before, after), kSharpestMitre);
        layer.emplace_back(outline[i] + mitre * inset, z);
    }
    return layer;
}

} // namespace

Solid Box(const Vec3& size, float bevel)
{
    const Vec2 half(size.x / 2, size.z / 2);
    const float top = size.y / 2;
    // A cut of more than half a side would turn the box inside out. Without a bevel the two lower
    // loops coincide, as do the two upper ones, and Add leaves just the six plain faces.
    const float cut = std::min({bevel, half.x, half.y, top});
    return CappedSkin({Rectangle(half - cut, -top, 0), Rectangle(half, cut - top, cut), Rectangle(half, top - cut, cut),
                       Rectangle(half - cut, top, 0)});
}

Solid Wedge(const Vec3& size, float bevel)
{
    // The outline is drawn with the wedge's Z lying along X; the quarter turn then brings the
    // depth onto X and the high end to the back.
    const Vec2 half(size.z / 2, size.y / 2);
    return Transformed(Extrude({-half, {half.x, -half.y}, half}, size.x, bevel), glm::mat3_cast(Yaw(90)));
}

Solid Cylinder(const Vec3& size, int sides, float bevel)
{
    // Turned stretches the profile later, so the bevel is divided by the size first: 0.1 on a
    // width of 2 becomes 0.05.
    const Vec2 inner = glm::max(0.5F - bevel / Vec2(size), 0.0F);
    return Turned({{inner.x, -0.5F}, {0.5F, -inner.y}, {0.5F, inner.y}, {inner.x, 0.5F}}, sides, size);
}

Solid Cone(const Vec3& size, int sides)
{
    return Turned({{0.5F, -0.5F}, {0, 0.5F}}, sides, size);
}

Solid Ball(const Vec3& size, int sides)
{
    return Turned(Arc(-90, 90, sides / 2 + 1), sides, size / 2.0F);
}

Solid Dome(const Vec3& size, int sides)
{
    std::vector<Vec2> profile = Arc(0, 90, sides / 4 + 1);
    for (Vec2& point : profile) {
        point = {point.x / 2, point.y - 0.5F};
    }
    return Turned(profile, sides, size);
}

Solid Lathe(std::vector<Vec2> profile, int sides)
{
    float volume = 0;
    for (std::size_t i = 1; i < profile.size(); ++i) {
        // Positive for a profile that climbs, which CappedSkin needs to face outward. One from (1,
        // 1) down to (1, 0) sums to -2 and is reversed.
        volume += (profile[i].x + profile[i - 1].x) * (profile[i].y - profile[i - 1].y);
    }
    if (volume < 0) {
        std::ranges::reverse(profile);
    }
    return CappedSkin(Circles(profile, sides));
}

Solid Torus(float radius, float thickness, int sides, float arc)
{
    // The last point falls on the first, which closes the tube; Add drops the repeat from the end
    // caps.
    std::vector<Vec2> profile = Arc(-180, 180, kTubeSides);
    for (Vec2& point : profile) {
        point = Vec2(radius, 0) + point * thickness / 2.0F;
    }
    const std::vector<Polygon> circles = Circles(profile, sides, arc);
    Solid solid = Skin(circles, arc >= kFullTurn);
    if (arc < kFullTurn) {
        Polygon start;
        Polygon end;
        for (const Polygon& circle : circles) {
            start.push_back(circle.front());
            end.push_back(circle.back());
        }
        Add(solid, start);
        Add(solid, Reversed(end));
    }
    return solid;
}

Solid Extrude(std::vector<Vec2> outline, float depth, float bevel)
{
    // Layer's inward side and IsEar's bends both count on an outline that turns from X toward Y,
    // so this comes before anything else. With an inset of 0 the call itself does not depend on
    // the direction.
    if (AreaVector(Layer(outline, 0, 0)).z < 0) {
        std::ranges::reverse(outline);
    }
    const float shoulder = std::max(depth / 2 - bevel, 0.0F);
    const Polygon back = Layer(outline, -depth / 2, bevel);
    const Polygon front = Layer(outline, depth / 2, bevel);
    Solid solid = Skin({back, Layer(outline, -shoulder, 0), Layer(outline, shoulder, 0), front});
    // The ends may be concave, so they cannot be single polygons. The indices fit `front` and
    // `back` because Layer keeps one corner for each of the outline's, in order.
    for (const auto& [a, b, c] : Triangulate(outline)) {
        Add(solid, {front[a], front[b], front[c]});
        Add(solid, {back[c], back[b], back[a]});
    }
    return solid;
}

Solid Plane(const Vec2& size)
{
    Solid solid;
    Add(solid, Rectangle(size / 2.0F, 0, 0));
    return solid;
}

Solid Ring(float innerRadius, float outerRadius, int sides, float arc)
{
    // Going from the outer circle to the inner one makes the strip face up.
    return Skin(Circles({{outerRadius, 0}, {innerRadius, 0}}, sides, arc), arc >= kFullTurn);
}

} // namespace Solids
} // namespace engine
