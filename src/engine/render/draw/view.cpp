/*
 * Copies a camera's matrices and axes once and answers culling and size questions from that copy,
 * so a later move of the camera shows only in a new `View`.
 */
#include "engine/render/draw/view.h"

#include "engine/camera/camera.h"

#include <algorithm>

namespace engine {

BoundingSphere Transformed(const BoundingSphere& sphere, const Mat4& pose)
{
    // The squared length of a column is the squared scale along that axis. The largest of the
    // three is used, so an unevenly scaled shape still fits in its sphere.
    const auto squared = [&pose](int axis) { return glm::dot(pose[axis], pose[axis]); };
    return {pose * Vec4(sphere.centre, 1), sphere.radius * std::sqrt(std::max({squared(0), squared(1), squared(2)}))};
}

View::View(const Camera& camera)
    : viewProjection(camera.ViewProjection()),
      position(camera.GetNode().Position()),
      right(camera.GetNode().Right()),
      up(camera.GetNode().Up()),
      forward(camera.GetNode().Forward()),
      isOrthographic(camera.IsOrthographic()),
      pixelsPerMetre(camera.ProjectionMatrix()[1][1] * camera.PixelSize().y / 2)
{
    // A point is in the picture when its clip x, y and z lie between -w and w, so each plane is
    // the w row plus or minus another row. GLM indexes columns, hence the transpose.
    const Mat4 rows = glm::transpose(viewProjection);
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    for (Vec4& plane : planes) {
        // With normals of unit length, the dot product in `Sees` is a distance in metres and can
        // be compared with a radius.
        plane /= glm::length(Vec3(plane));
    }
}

bool View::Sees(const BoundingSphere& sphere) const
{
    const Vec4 centre(sphere.centre, 1);
    return std::ranges::all_of(planes, [&](const Vec4& plane) { return glm::dot(plane, centre) > -sphere.radius; });
}

float View::PixelsAcross(float metres, const Vec3& place) const
{
    // At 1000 pixels per metre, half a metre at depth 4 gives 125 pixels. Depths under 1 count as
    // 1, which also covers places behind the eye.
    return metres * pixelsPerMetre / (isOrthographic ? 1 : std::max(DepthOf(place), 1.0F));
}

} // namespace engine
