#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

/// Space is X right, Y up, Z forward; a positive yaw turns forward toward right. Angles are degrees unless named.
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

/// Sums and products that wrap at 32 bits.
int WrappingAdd(int a, int b);
int WrappingMultiply(int a, int b);

/// Float to int. Values beyond the range give its nearest end; NaN gives 0.
int Truncate(double value);
int FloorToInt(double value);
int CeilToInt(double value);
/// Halves go to the even neighbour.
int RoundToInt(double value);

/// NaN gives 0.
float Clamp01(float value);
/// `t` is clamped to 0..1.
float Lerp(float from, float to, float t);
Vec3 Lerp(const Vec3& from, const Vec3& to, float t);
/// Where `value` lies between the ends, clamped to 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxStep);
/// Equal but for single-precision rounding.
bool Approximately(float a, float b);
/// The same angle in [0, 360).
float WrapDegrees(float degrees);

/// Length 1, or zero for a vector too short to have a direction.
Vec2 Normalized(const Vec2& vector);
Vec3 Normalized(const Vec3& vector);
float Length(const Vec3& vector);
float Distance(const Vec3& a, const Vec3& b);
Vec3 ClampLength(const Vec3& vector, float maxLength);
/// The vector without its height.
Vec3 Flat(const Vec3& vector);

/// 0 to 180; 0 when either is zero.
float Angle(const Vec3& from, const Vec3& to);
/// -180 to 180; about `kUp`, positive when `to` lies to the right of `from`.
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);
/// Turns `from` toward the direction of `to` by at most `maxRadians`, keeping its length.
Vec3 RotateTowards(const Vec3& from, const Vec3& to, float maxRadians);
/// Interpolates direction along the arc and length along the line; `t` is clamped.
Vec3 Slerp(const Vec3& from, const Vec3& to, float t);

/// Rolls about Z, then pitches about X, then yaws about Y.
Quat FromEuler(const Vec3& degrees);
/// Each angle in [0, 360).
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, const Vec3& axis);
Quat Yaw(float degrees);
/// The rotation that turns `kForward` to `forward`; no rotation for zero.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
Quat Slerp(const Quat& from, const Quat& to, float t);
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
float Angle(const Quat& from, const Quat& to);

} // namespace engine
