/*
 * Scalar, vector and quaternion helpers that give degenerate input a defined answer. Vector
 * directions go through `Normalized`, whose zero result tells `Angle`, `TurningAxis`, `AngleAxis`
 * and `LookRotation` that there is no direction. The turning functions build on one another:
 * `Slerp` for vectors works out a partial angle and lets `RotateTowards` make the turn, while for
 * quaternions `RotateTowards` works out a fraction and calls `Slerp`.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Vectors this short or shorter count as having no direction, which keeps the division below away
// from zero.
constexpr float kNoLength = 1e-5F;

template <class Vector>
Vector UnitOrZero(const Vector& vector)
{
    const float length = glm::length(vector);
    return length > kNoLength ? vector / length : Vector(0);
}

/// The axis about which one unit vector turns into another; opposite directions turn about the vertical if they can.
Vec3 TurningAxis(const Vec3& from, const Vec3& to)
{
    // The cross product vanishes for parallel and opposite directions. The second candidate is the
    // vertical without its part along `from`, and it vanishes only when `from` is vertical itself,
    // which leaves `kRight`.
    for (const Vec3& candidate : {glm::cross(from, to), kUp - from * from.y}) {
        if (const Vec3 axis = Normalized(candidate); axis != Vec3(0)) {
            return axis;
        }
    }
    return kRight;
}

} // namespace

int WrappingAdd(int a, int b)
{
    // Signed overflow is undefined, but unsigned sums wrap: 2147483647 + 1 gives -2147483648.
    return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}

int WrappingMultiply(int a, int b)
{
    return static_cast<int>(static_cast<unsigned>(a) * static_cast<unsigned>(b));
}

int Truncate(double value)
{
    using Limits = std::numeric_limits<int>;
    // Converting an out-of-range double to int is undefined, hence the clamp first. NaN would pass
    // through the clamp, so it is tested separately.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int FloorToInt(double value)
{
    return Truncate(std::floor(value));
}

int CeilToInt(double value)
{
    return Truncate(std::ceil(value));
}

int RoundToInt(double value)
{
    return Truncate(std::nearbyint(value));
}

float Clamp01(float value)
{
    // NaN fails the comparison and so takes the zero branch.
    return value > 0 ? std::min(value, 1.0F) : 0;
}

float Lerp(float from, float to, float t)
{
    return from + (to - from) * Clamp01(t);
}

Vec3 Lerp(const Vec3& from, const Vec3& to, float t)
{
    return from + (to - from) * Clamp01(t);
}

float InverseLerp(float from, float to, float value)
{
    // Works for falling ranges too: from 10 to 0, the value 4 gives -6 / -10 = 0.6.
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep)
{
    // Answers `to` itself once within reach, so repeated steps end exactly there and do not swing
    // around it.
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(1.0F, to - from) * maxStep;
}

Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep)
{
    return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

bool Approximately(float a, float b)
{
    constexpr float kRelative = 1e-6F;
    // The tolerance grows with the larger magnitude, about 0.001 near 1000, so nothing but zero is
    // approximately zero.
    return std::abs(a - b) <= kRelative * std::max(std::abs(a), std::abs(b));
}

float WrapDegrees(float degrees)
{
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // A tiny negative angle such as -0.000001 rounds to 360 when the turn is added, and the range
    // test makes that 0. Infinity and NaN end as 0 the same way.
    return wrapped >= 0 && wrapped < 360 ? wrapped : 0;
}

Vec2 Normalized(const Vec2& vector)
{
    return UnitOrZero(vector);
}

Vec3 Normalized(const Vec3& vector)
{
    return UnitOrZero(vector);
}

float Length(const Vec3& vector)
{
    return glm::length(vector);
}

float Distance(const Vec3& a, const Vec3& b)
{
    return glm::distance(a, b);
}

Vec3 ClampLength(const Vec3& vector, float maxLength)
{
    return Length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}

Vec3 Flat(const Vec3& vector)
{
    return {vector.x, 0, vector.z};
}

float Angle(const Vec3& from, const Vec3& to)
{
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    if (a == Vec3(0) || b == Vec3(0)) {
        return 0;
    }
    // Stays accurate for nearly parallel vectors, where an arc cosine would lose digits or leave
    // its domain.
    return glm::degrees(std::atan2(Length(glm::cross(a, b)), glm::dot(a, b)));
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis)
{
    // Opposite directions have no cross product to give a sign, so they answer +180.
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Vec3 RotateTowards(const Vec3& from, const Vec3& to, float maxRadians)
{
    // When either vector has no direction the angle is 0, so `from` comes back unturned whatever
    // axis is chosen.
    const float radians = std::min(glm::radians(Angle(from, to)), maxRadians);
    return glm::angleAxis(radians, TurningAxis(Normalized(from), Normalized(to))) * from;
}

Vec3 Slerp(const Vec3& from, const Vec3& to, float t)
{
    // Without two directions there is no arc, so the blend runs along the straight line.
    if (Length(from) <= kNoLength || Length(to) <= kNoLength) {
        return Lerp(from, to, t);
    }
    const float radians = glm::radians(Angle(from, to)) * Clamp01(t);
    // Halfway between perpendicular vectors of lengths 2 and 4, this turns by 45 degrees and gives
    // length 3.
    return RotateTowards(Normalized(from), to, radians) * Lerp(Length(from), Length(to), t);
}

Quat FromEuler(const Vec3& degrees)
{
    const Vec3 radians = glm::radians(degrees);
    // The rightmost factor acts first, so the order of this product is the order of the turns;
    // `ToEuler` relies on it.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(const Quat& rotation)
{
    // The columns are where right, up and forward end up. Double precision keeps the small
    // components usable close to the vertical.
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 &right = axes[0], &up = axes[1], &forward = axes[2];
    const double level = std::hypot(forward.x, forward.z);
    // Looking straight up or down, yaw and roll are one turn; it is all reported as yaw.
    const bool vertical = level < kNoLength;
    const Vec3 degrees = glm::degrees(glm::dvec3(
        std::atan2(-forward.y, level), vertical ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z),
        vertical ? 0 : std::atan2(right.y, up.y)));
    return {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
}

Quat AngleAxis(float degrees, const Vec3& axis)
{
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(glm::radians(degrees), unit);
}

Quat Yaw(float degrees)
{
    return AngleAxis(degrees, kUp);
}

Quat LookRotation(const Vec3& forward, const Vec3& up)
{
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) {
        return {};
    }
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3(0)) {
        // Reached when `up` is zero or runs along `forward`. A steep `forward` takes `kRight`
        // without its part along z, others take the vertical as up; looking straight up, x becomes
        // `kRight`.
        x = Normalized(std::abs(z.x) < std::abs(z.y) ? kRight - z * z.x : glm::cross(kUp, z));
    }
    // The second column is rebuilt from the other two, so `up` need not be perpendicular to
    // `forward`.
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(const Quat& from, const Quat& to, float t)
{
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees)
{
    const float angle = Angle(from, to);
    // A turn of 120 degrees limited to 30 becomes a `Slerp` at 0.25. A negative limit stays at
    // `from`, because `Slerp` clamps the fraction.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(const Quat& from, const Quat& to)
{
    const Quat turn = glm::conjugate(from) * to;
    // A quaternion and its negative are the same rotation. Without the absolute value, such a pair
    // would measure 360 degrees apart, not 0.
    return glm::degrees(2 * std::atan2(Length({turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

} // namespace engine
