#pragma once

#include "engine/base/math.h"

namespace engine {

struct Value;

/// Indices into a `Vec2`, for code that treats both directions alike.
inline constexpr int kAcross = 0;
inline constexpr int kUpward = 1;

/// A distance from each side. Content writes one number, `[sides, topAndBottom]`, or a map such as `{top: 40}`.
struct Edges {
    Vec2 Total() const { return {left + right, bottom + top}; }

    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

void ReadValue(Edges& out, const Value& value);

/// An upright rectangle, with y up.
struct Area {
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5F; }
    /// The point at a fraction of the width and height from the bottom left.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }

    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const
    {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }

    Area Inset(const Edges& by) const { return {min + Vec2(by.left, by.bottom), max - Vec2(by.right, by.top)}; }
    Area Intersection(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    /// The smallest area that holds this one after the transform.
    Area Transformed(const Mat4& matrix) const;

    bool operator==(const Area&) const = default;

    Vec2 min{};
    Vec2 max{};
};

/// A point of a rectangle, as fractions from its bottom left. Content writes `[x, y]` or a name: center, left, right,
/// top, bottom, topLeft, topRight, bottomLeft, bottomRight.
struct Spot {
    Vec2 fraction{0.5F};
};

void ReadValue(Spot& out, const Value& value);

/// The part of its parent that a `Rect` holds on to, in fractions; where `min` and `max` differ it stretches. Content
/// writes a `Spot`, `[minX, minY, maxX, maxY]` or a name: fill, fillX, fillY, topEdge, bottomEdge, leftEdge, rightEdge.
struct Anchors {
    static Anchors Fill() { return {Vec2(0), Vec2(1)}; }

    bool Stretches(int axis) const { return min[axis] != max[axis]; }

    Vec2 min{0.5F};
    Vec2 max{0.5F};
};

void ReadValue(Anchors& out, const Value& value);

} // namespace engine
