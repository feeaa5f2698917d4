/*
 * Draws a node's flat picture as one translucent quad. The facing decides the quad's centre and
 * its two side vectors, which are then scaled by the renderer's size. A quad out of sight is
 * dropped before the atlas is asked for anything; otherwise its size on screen chooses how finely
 * the picture is drawn.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw/draw_list.h"

namespace engine {
namespace {

/// Metres by which what lies on the ground is raised, so that the two do not flicker through each other.
constexpr float kGroundClearance = 0.03F;

// The matrix columns already hold the node's turn and scale. The view's axes know nothing of the
// node, so for the camera its scale is multiplied in.
Quad QuadAt(const Node& node, Facing facing, const View& view)
{
    const Mat4& pose = node.WorldMatrix();
    switch (facing) {
    case Facing::Ground:
        return {node.Position() + kUp * kGroundClearance, pose[0], pose[2]};
    case Facing::Camera:
        return {node.Position(), view.right * node.WorldScale().x, view.up * node.WorldScale().y};
    case Facing::Node:
        break;
    }
    return {node.Position(), pose[0], pose[1]};
}

} // namespace

ENGINE_REGISTER(SpriteRenderer);
ENGINE_REGISTER(BlobShadow);

void SpriteRenderer::Describe(Type<SpriteRenderer>& type)
{
    type.Extends<Visual>();
    type.Field("sprite", &SpriteRenderer::m_sprite);
    type.Field("stamp", &SpriteRenderer::m_stamp);
    type.Field("color", &SpriteRenderer::m_color);
    type.Field("size", &SpriteRenderer::m_size);
    type.Field("facing", &SpriteRenderer::m_facing);
    type.Field("additive", &SpriteRenderer::m_additive);
}

void SpriteRenderer::Draw(DrawList& list) const
{
    Quad quad = QuadAt(GetNode(), m_facing, list.GetView());
    quad.across *= m_size.x;
    quad.upward *= m_size.y;
    // The longer side serves both as the radius for the sight test and as the measure of pixels
    // needed.
    const float extent = std::max(Length(quad.across), Length(quad.upward));
    if (!list.GetView().Sees({quad.centre, extent})) {
        return;
    }
    const float pixels = list.GetView().PixelsAcross(extent, quad.centre);
    list.BeginTranslucent(quad.centre, Order(), m_facing == Facing::Ground);
    list.AddQuad(quad, list.GetAtlas().Find(m_sprite, m_stamp, pixels),
                 Premultiplied(m_color * GetMaterial().GetSurface().color, m_additive));
}

// These are only starting values in the inherited members; drawing is the base's.
BlobShadow::BlobShadow()
{
    m_stamp = Stamp::Shadow;
    m_color = kBlack.WithAlpha(0.5F);
    m_facing = Facing::Ground;
}

} // namespace engine
