#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

#include <limits>
#include <optional>
#include <vector>

namespace engine {

/// Where a ray or a sweep met a collider.
struct RayHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0; ///< Travelled by the ray or the swept shape.
};

} // namespace engine

/// Questions about the enabled colliders, triggers included, as they stand at the moment of the call. A direction may
/// have any length; zero meets nothing. Among equals the oldest collider comes first.
namespace engine::Physics {

inline constexpr float kUnbounded = std::numeric_limits<float>::infinity();

/// The first collider in the way, passing over those that the ray or shape starts in.
std::optional<RayHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kUnbounded,
                              LayerMask layers = LayerMask::All());
std::optional<RayHit> SphereCast(const Vec3& center, float radius, const Vec3& direction,
                                 float maxDistance = kUnbounded, LayerMask layers = LayerMask::All());
/// `from` and `to` are the centres of the caps.
std::optional<RayHit> CapsuleCast(const Vec3& from, const Vec3& to, float radius, const Vec3& direction,
                                  float maxDistance = kUnbounded, LayerMask layers = LayerMask::All());

/// Every collider in the way, nearest first; those that the sphere starts in have distance 0.
std::vector<RayHit> SphereCastAll(const Vec3& center, float radius, const Vec3& direction,
                                  float maxDistance = kUnbounded, LayerMask layers = LayerMask::All());

std::vector<Ref<Collider>> OverlapSphere(const Vec3& center, float radius, LayerMask layers = LayerMask::All());
std::vector<Ref<Collider>> OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation = {},
                                      LayerMask layers = LayerMask::All());

} // namespace engine::Physics
