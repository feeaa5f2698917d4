/*
 * Reads edges, anchors and spots from content and computes the bounds of a transformed area.
 * Anchors come from a name, four numbers or one point, and a spot is read as anchors that must not
 * stretch, so both share the names in one table. Values that match no accepted form are reported
 * through `Fail` on the value or entry concerned.
 */
#include "engine/ui/area.h"

#include "engine/reflect/codec.h"

#include <array>

namespace engine {
namespace {

struct NamedAnchors {
    std::string_view name;
    float minX, minY, maxX, maxY;
};

// Corners are minX, minY, maxX, maxY with y up, so top is 1. Names whose two corners are equal
// also serve as a `Spot`.
constexpr std::array<NamedAnchors, 16> kNamedAnchors{{
    {"center", 0.5F, 0.5F, 0.5F, 0.5F},
    {"left", 0, 0.5F, 0, 0.5F},
    {"right", 1, 0.5F, 1, 0.5F},
    {"top", 0.5F, 1, 0.5F, 1},
    {"bottom", 0.5F, 0, 0.5F, 0},
    {"topLeft", 0, 1, 0, 1},
    {"topRight", 1, 1, 1, 1},
    {"bottomLeft", 0, 0, 0, 0},
    {"bottomRight", 1, 0, 1, 0},
    {"fill", 0, 0, 1, 1},
    {"fillX", 0, 0.5F, 1, 0.5F},
    {"fillY", 0.5F, 0, 0.5F, 1},
    {"topEdge", 0, 1, 1, 1},
    {"bottomEdge", 0, 0, 1, 0},
    {"leftEdge", 0, 0, 0, 1},
    {"rightEdge", 1, 0, 1, 1},
}};

Anchors AnchorsNamed(const Value& value)
{
    // Gathered along the way, so that after a search without a match it lists every name for the
    // message.
    std::string known;
    for (const NamedAnchors& entry : kNamedAnchors) {
        if (entry.name == value.AsText()) {
            return {{entry.minX, entry.minY}, {entry.maxX, entry.maxY}};
        }
        known += fmt::format("{}{}", known.empty() ? "" : ", ", entry.name);
    }
    value.Fail(fmt::format("\"{}\" is none of {}", value.AsText(), known));
}

float& SideNamed(Edges& edges, const Value::Entry& entry)
{
    // The pointers lead into the caller's `edges`, so the returned reference outlives this array.
    const std::array<std::pair<std::string_view, float*>, 4> sides{
        {{"left", &edges.left}, {"right", &edges.right}, {"top", &edges.top}, {"bottom", &edges.bottom}}};
    for (const auto& [name, side] : sides) {
        if (name == entry.key) {
            return *side;
        }
    }
    entry.Fail(fmt::format("\"{}\" is none of left, right, top, bottom", entry.key));
}

} // namespace

Area Area::Transformed(const Mat4& matrix) const
{
    const Vec2 center = matrix * Vec4(Center(), 0, 1);
    const Vec2 half = Size() * 0.5F;
    // The absolute axes give the reach of the farthest corner. A 4 by 2 area turned by 90 degrees
    // has half (2, 1) and reach (0, 1) * 2 + (1, 0) * 1 = (1, 2), so it becomes 2 by 4.
    const Vec2 reach = glm::abs(Vec2(matrix[0])) * half.x + glm::abs(Vec2(matrix[1])) * half.y;
    return {center - reach, center + reach};
}

void ReadValue(Edges& out, const Value& value)
{
    // Sides that a map leaves out must be 0, not what `out` held before.
    out = {};
    if (value.kind == Value::Kind::Map) {
        for (const Value::Entry& entry : value.AsMap()) {
            SideNamed(out, entry) = entry.value.AsFloat();
        }
        return;
    }
    Vec2 both;
    ReadValue(both, value);
    out = {.left = both.x, .right = both.x, .top = both.y, .bottom = both.y};
}

void ReadValue(Anchors& out, const Value& value)
{
    if (value.kind != Value::Kind::List) {
        out = AnchorsNamed(value);
    } else if (value.AsList().size() == 4) {
        Vec4 corners;
        ReadValue(corners, value);
        out = {{corners.x, corners.y}, {corners.z, corners.w}};
    } else {
        ReadValue(out.min, value);
        out.max = out.min;
    }
}

void ReadValue(Spot& out, const Value& value)
{
    Anchors anchors;
    ReadValue(anchors, value);
    // `fill` runs from (0, 0) to (1, 1) and is refused here, while `top` has (0.5, 1) twice and
    // passes.
    if (anchors.min != anchors.max) {
        value.Fail("expected one point, such as top or [0.5, 1]");
    }
    out.fraction = anchors.min;
}

} // namespace engine
