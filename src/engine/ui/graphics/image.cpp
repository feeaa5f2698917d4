/*
 * Turns an image's settings into quads. Emit picks one of three ways: nine slices for a sprite
 * with borders, a fan for a partial radial fill, and a single quad for the rest. FilledPart
 * shortens the area for both straight fills, while ShownArea fits it to the sprite first if the
 * proportions are to be kept. The fill amount must be within 0..1, which the setter and OnLoaded
 * see to.
 */
#include "engine/ui/graphics/image.h"

#include "engine/ui/paint/quad_writer.h"

#include <array>

namespace engine {
namespace {

/// Where the four cuts of one direction lie, on the canvas and in the sprite.
struct Cuts {
    std::array<float, 4> at;
    std::array<float, 4> fraction;
};

// Borders that do not fit are narrowed in proportion, so the cuts never cross: borders of 20 and
// 20 at scale 1 over a length of 30 are multiplied by 0.75, giving cuts at 0, 15, 15 and 30. The
// fractions are not narrowed, so each border still shows its whole strip of the sprite.
Cuts Cut(float from, float to, Vec2 borders, float spriteLength, float scale)
{
    const float total = (borders[0] + borders[1]) * scale;
    const Vec2 shown = borders * scale * (total > to - from ? (to - from) / total : 1);
    return {{from, from + shown[0], to - shown[1], to},
            {0, borders[0] / spriteLength, 1 - borders[1] / spriteLength, 1}};
}

/// The centre of the area, then its rim from the top through `turns` of a circle; negative turns go anticlockwise.
std::vector<Vec2> Sector(const Area& area, float turns)
{
    const auto onRim = [&](float degrees) {
        const float angle = glm::radians(std::copysign(degrees, turns));
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the larger component pushes the point from the circle out to the rectangle's
        // edge.
        return area.At(0.5F + 0.5F * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    const float end = std::abs(turns) * 360;
    std::vector<Vec2> fan{area.Center(), onRim(0)};
    // Corners lie at 45, 135, 225 and 315 degrees and need points of their own, or the fan would
    // cut them off. Half a turn gives the centre, the top's middle, both right corners and the
    // bottom's middle.
    for (float corner = 45; corner < end; corner += 90) {
        fan.push_back(onRim(corner));
    }
    fan.push_back(onRim(end));
    return fan;
}

} // namespace

ENGINE_REGISTER(Image);

void Image::Describe(Type<Image>& type)
{
    type.Extends<Graphic>();
    type.Field("sprite", &Image::m_sprite);
    type.Field("keepAspect", &Image::m_keepAspect);
    type.Field("borderScale", &Image::m_borderScale);
    type.Field("fill", &Image::m_fill);
    type.Field("fillAmount", &Image::m_fillAmount);
    type.Field("fillReversed", &Image::m_fillReversed);
    type.Action("SetSprite", &Image::SetSprite);
    type.Action("SetFillAmount", &Image::SetFillAmount);
}

void Image::SetSprite(const Sprite& sprite)
{
    // The preferred size is the sprite's, so only a change of size needs a new layout.
    if (std::exchange(m_sprite, sprite).Size() != sprite.Size()) {
        GetRect().RequestLayout();
    }
}

void Image::Emit(QuadWriter& quads) const
{
    const Area area = ShownArea();
    if (area.IsEmpty() || m_fillAmount <= 0) {
        return;
    }
    if (m_fill != Fill::Radial && m_sprite.Borders() != SpriteBorders()) {
        EmitSliced(quads, area);
        return;
    }
    CanvasQuad quad{.area = area, .color = GetColor()};
    if (m_sprite) {
        const Vec2 scale = area.Size() / m_sprite.Size();
        quad.patch = quads.PatchOf(m_sprite, std::max(scale.x, scale.y)).patch;
    }
    // A full radial fill goes the other way, where FilledPart leaves the area whole.
    if (m_fill == Fill::Radial && m_fillAmount < 1) {
        quads.AddFan(quad, Sector(area, m_fillReversed ? -m_fillAmount : m_fillAmount));
    } else {
        quads.AddPart(quad, FilledPart(area));
    }
}

Area Image::ShownArea() const
{
    const Area& area = GetRect().LocalArea();
    if (!m_keepAspect) {
        return area;
    }
    return m_sprite ? FitInside(area, m_sprite.Size()) : Area();
}

Area Image::FilledPart(Area area) const
{
    const int axis = m_fill == Fill::Vertical ? kUpward : kAcross;
    // At 0.25 a width of 200 has 150 empty: the left 50 show, or the right 50 when reversed.
    const float empty = area.Size()[axis] * (1 - m_fillAmount);
    if (m_fillReversed) {
        area.min[axis] += empty;
    } else {
        area.max[axis] -= empty;
    }
    return area;
}

/// A partly filled one is drawn shorter rather than cut off, so that a bar keeps its round end.
void Image::EmitSliced(QuadWriter& quads, const Area& area) const
{
    const SpriteBorders borders = m_sprite.Borders();
    const Vec2 across(borders.left, borders.right);
    const Vec2 upward(borders.bottom, borders.top);
    // The lower bound of 1 keeps a direction without borders from dividing by zero.
    const Vec2 room = area.Size() / glm::max(Vec2(across[0] + across[1], upward[0] + upward[1]), 1.0F);
    const float scale = std::min({m_borderScale, room.x, room.y});

    // The scale comes from the whole area, so the borders across a bar do not change as it fills.
    // With borders of 20 on each side, an area of 100 by 30 gives a scale of 0.75 and borders of
    // 15; filled to a tenth, the end columns shrink to 5 each and the rows keep 15.
    const Area filled = FilledPart(area);
    const Cuts columns = Cut(filled.min.x, filled.max.x, across, m_sprite.Size().x, scale);
    const Cuts rows = Cut(filled.min.y, filled.max.y, upward, m_sprite.Size().y, scale);
    const SpritePatch sprite = quads.PatchOf(m_sprite, scale);
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            const Area cell{{columns.at[x], rows.at[y]}, {columns.at[x + 1], rows.at[y + 1]}};
            const Area part{{columns.fraction[x], rows.fraction[y]}, {columns.fraction[x + 1], rows.fraction[y + 1]}};
            // A middle of one colour needs no patch of the sprite, only that colour times the
            // image's own.
            if (x == 1 && y == 1 && sprite.plainMiddle) {
                quads.Add({.area = cell, .color = GetColor() * *sprite.plainMiddle});
            } else {
                quads.Add({.area = cell, .patch = sprite.patch.Part(part), .color = GetColor()});
            }
        }
    }
}

} // namespace engine
