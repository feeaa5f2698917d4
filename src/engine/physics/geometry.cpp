#include "engine/physics/geometry.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kTiny = 1e-6F;

struct Segment {
    Vec3 At(float t) const { return start + span * t; }

    Vec3 start;
    Vec3 span;
};

struct NearestPoints {
    Vec3 first;
    Vec3 second;
};

Segment CoreOf(const Volume& round)
{
    const Vec3 half = round.core.y > 0 ? round.rotation * round.core : Vec3();
    return {round.center - half, half * 2.0F};
}

/// How far along the segment, from 0 to 1, it comes nearest to the point.
float Project(const Vec3& point, const Segment& segment)
{
    const float lengthSquared = glm::dot(segment.span, segment.span);
    return lengthSquared > 0 ? std::clamp(glm::dot(point - segment.start, segment.span) / lengthSquared, 0.0F, 1.0F)
                             : 0;
}

NearestPoints Nearest(const Segment& a, const Segment& b)
{
    const Vec3 across = glm::cross(a.span, b.span);
    const float skew = glm::dot(across, across);
    const float crossing = skew > kTiny * kTiny ? glm::dot(glm::cross(b.start - a.start, b.span), across) / skew : 0;
    const Vec3 onB = b.At(Project(a.At(std::clamp(crossing, 0.0F, 1.0F)), b));
    return {a.At(Project(onB, a)), onB};
}

/// For a box about the origin. The slope of the squared distance along the segment only rises, and is a straight line
/// between the places where the segment passes the plane of a face, so its zero can be bracketed exactly.
NearestPoints Nearest(const Segment& segment, const Vec3& halfExtents)
{
    const auto pointsAt = [&](float t) {
        const Vec3 point = segment.At(t);
        return NearestPoints{point, glm::clamp(point, -halfExtents, halfExtents)};
    };
    const auto slopeAt = [&](float t) {
        const NearestPoints points = pointsAt(t);
        return glm::dot(points.first - points.second, segment.span);
    };
    if (slopeAt(0) >= 0) {
        return pointsAt(0);
    }
    if (slopeAt(1) <= 0) {
        return pointsAt(1);
    }
    float low = 0;
    float high = 1;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float face : {-halfExtents[axis], halfExtents[axis]}) {
            const float t = segment.span[axis] != 0 ? (face - segment.start[axis]) / segment.span[axis] : 0;
            if (t > low && t < high) {
                (slopeAt(t) < 0 ? low : high) = t;
            }
        }
    }
    return pointsAt(low + (high - low) * slopeAt(low) / (slopeAt(low) - slopeAt(high)));
}

Gap GapToBox(const Volume& round, const Volume& box)
{
    const Segment core = CoreOf(round);
    const Quat toBox = glm::conjugate(box.rotation);
    const auto [onCore, onBox] = Nearest(Segment{toBox * (core.start - box.center), toBox * core.span}, box.core);
    const float apart = glm::distance(onCore, onBox);
    return {.distance = apart - round.radius,
            .point = box.center + box.rotation * onBox,
            .normal = apart > kTiny ? box.rotation * ((onCore - onBox) / apart) : Vec3()};
}

/// Two boxes are apart exactly when a face normal, or the cross product of two edges, separates them.
bool BoxesOverlap(const Volume& a, const Volume& b)
{
    const glm::mat3 axesA = glm::mat3_cast(a.rotation);
    const glm::mat3 axesB = glm::mat3_cast(b.rotation);
    const auto separates = [&](const Vec3& axis) {
        const float reach = glm::dot(glm::abs(axis * axesA), a.core) + glm::dot(glm::abs(axis * axesB), b.core);
        return std::abs(glm::dot(axis, b.center - a.center)) > reach + kTiny;
    };
    for (int i = 0; i < 3; ++i) {
        if (separates(axesA[i]) || separates(axesB[i])) {
            return false;
        }
        for (int j = 0; j < 3; ++j) {
            if (separates(glm::cross(axesA[i], axesB[j]))) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

Gap GapBetween(const Volume& round, const Volume& other)
{
    if (other.kind == Volume::Kind::Box) {
        return GapToBox(round, other);
    }
    const auto [onFirst, onSecond] = Nearest(CoreOf(round), CoreOf(other));
    const float apart = glm::distance(onFirst, onSecond);
    const Vec3 normal = apart > kTiny ? (onFirst - onSecond) / apart : Vec3();
    return {
        .distance = apart - round.radius - other.radius, .point = onSecond + normal * other.radius, .normal = normal};
}

bool Overlaps(const Volume& a, const Volume& b)
{
    if (a.kind != Volume::Kind::Box) {
        return GapBetween(a, b).distance <= 0;
    }
    return b.kind != Volume::Kind::Box ? GapBetween(b, a).distance <= 0 : BoxesOverlap(a, b);
}

// Both shapes are convex, so the plane across the gap separates them and it is safe to advance up to that plane.
std::optional<Gap> FirstTouch(const Volume& round, const Vec3& direction, float maxDistance, const Volume& obstacle)
{
    constexpr int kMaxAdvances = 32;
    constexpr float kTouching = 1e-4F;

    Volume moved = round;
    Gap gap = GapBetween(moved, obstacle);
    float travelled = 0;
    for (int i = 0; i < kMaxAdvances; ++i) {
        const float closing = -glm::dot(direction, gap.normal);
        if (closing <= kTiny) {
            break;
        }
        travelled += gap.distance / closing;
        if (travelled > maxDistance + kTouching) {
            break;
        }
        moved.center = round.center + direction * travelled;
        const Gap next = GapBetween(moved, obstacle);
        if (next.distance <= kTouching + travelled * kTiny) {
            // Where a ray meets a box nothing is left between the cores to take a direction from.
            const bool coresMeet = round.radius + obstacle.radius <= kTouching;
            return Gap{travelled, next.point, coresMeet ? gap.normal : next.normal};
        }
        gap = next;
    }
    return std::nullopt;
}

} // namespace engine
