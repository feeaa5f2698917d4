#pragma once

#include "engine/render/facing.h"
#include "engine/render/sprite.h"
#include "engine/render/stamp.h"
#include "engine/render/visual.h"

namespace engine {

/// A flat, unlit picture in the world, seen from both sides: a sprite, or without one a stamp.
class SpriteRenderer : public Visual {
public:
    static void Describe(Type<SpriteRenderer>& type);

    const Sprite& GetSprite() const { return m_sprite; }
    void SetSprite(Sprite sprite) { m_sprite = std::move(sprite); }
    const Color& GetColor() const { return m_color; }
    void SetColor(const Color& color) { m_color = color; }

    void Draw(DrawList& list) const override;

protected:
    Sprite m_sprite;
    Stamp m_stamp = Stamp::Square;
    Color m_color;
    Vec2 m_size{1}; ///< Metres, before the node's scale.
    Facing m_facing = Facing::Node;
    bool m_additive = false;
};

/// A sprite renderer that starts out as the dark spot on the ground under something.
class BlobShadow : public SpriteRenderer {
public:
    BlobShadow();
};

} // namespace engine
