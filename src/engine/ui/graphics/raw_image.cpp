/*
 * Draws a whole texture as one quad, or as a fan when it is round. The texture is looked up anew
 * at each Emit, so a change of texture or of the camera's target shows without any notice.
 */
#include "engine/ui/graphics/raw_image.h"

#include "engine/camera/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/paint/quad_writer.h"

namespace engine {
namespace {

// Points on the rim only, clockwise from the top: side 8 of 32 is the middle of the right edge. An
// area that is not square gives an ellipse.
std::vector<Vec2> Disc(const Area& area)
{
    constexpr int kSides = 32;
    std::vector<Vec2> rim;
    for (int side = 0; side < kSides; ++side) {
        const float angle = glm::two_pi<float>() * static_cast<float>(side) / kSides;
        rim.push_back(area.At(0.5F + 0.5F * Vec2(std::sin(angle), std::cos(angle))));
    }
    return rim;
}

} // namespace

ENGINE_REGISTER(RawImage);

void RawImage::Describe(Type<RawImage>& type)
{
    type.Extends<Graphic>();
    type.Field("camera", &RawImage::m_camera);
    type.Field("keepAspect", &RawImage::m_keepAspect);
    type.Field("round", &RawImage::m_round);
}

std::shared_ptr<const Texture> RawImage::GetTexture() const
{
    return m_texture || !m_camera ? m_texture : m_camera->Target();
}

void RawImage::Emit(QuadWriter& quads) const
{
    const std::shared_ptr<const Texture> texture = GetTexture();
    // A texture without width or height has no proportions for FitInside to keep.
    if (!texture || texture->Size().x == 0 || texture->Size().y == 0) {
        return;
    }
    const Area& whole = GetRect().LocalArea();
    const CanvasQuad quad{m_keepAspect ? FitInside(whole, texture->Size()) : whole, TexturePatch::Whole(*texture),
                          GetColor()};
    if (m_round) {
        quads.AddFan(quad, Disc(quad.area));
    } else {
        quads.Add(quad);
    }
}

} // namespace engine
