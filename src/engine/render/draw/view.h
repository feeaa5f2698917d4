#pragma once

#include "engine/render/mesh/mesh.h"

#include <array>

namespace engine {

class Camera;

BoundingSphere Transformed(const BoundingSphere& sphere, const Mat4& pose);

/// What a camera sees in one picture.
struct View {
    explicit View(const Camera& camera);

    bool Sees(const BoundingSphere& sphere) const;
    /// Metres along the camera's forward.
    float DepthOf(const Vec3& point) const { return glm::dot(point - position, forward); }
    Vec3 TowardEye(const Vec3& point) const { return isOrthographic ? -forward : Normalized(position - point); }
    /// The eye as a homogeneous point, which for an orthographic camera is infinitely far behind it.
    Vec4 Eye() const { return isOrthographic ? Vec4(-forward, 0) : Vec4(position, 1); }
    /// How large a length at that place appears.
    float PixelsAcross(float metres, const Vec3& place) const;

    Mat4 viewProjection;
    Vec3 position;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    bool isOrthographic;
    float pixelsPerMetre; ///< One metre away.
    std::array<Vec4, 6> planes;
};

} // namespace engine
