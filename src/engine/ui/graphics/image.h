#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout.h"

namespace engine {

/// A sprite multiplied by a colour, or the plain colour when it has none. A sprite with borders is sliced: its corners
/// keep their size while the rest stretches.
class Image final : public Graphic, public PreferredSize {
public:
    /// How a part of it shows: from the left, from the bottom, or clockwise from the top.
    enum class Fill { Horizontal, Vertical, Radial };

    static void Describe(Type<Image>& type);

    const Sprite& GetSprite() const { return m_sprite; }
    void SetSprite(const Sprite& sprite);

    float FillAmount() const { return m_fillAmount; }
    /// Clamped to 0..1; NaN gives 0.
    void SetFillAmount(float amount) { m_fillAmount = Clamp01(amount); }

    float PreferredWidth() const override { return m_sprite.Size().x; }
    float PreferredHeight(float /*width*/) const override { return m_sprite.Size().y; }
    void Emit(QuadWriter& quads) const override;
    void OnLoaded() override { SetFillAmount(m_fillAmount); }

private:
    Area ShownArea() const;
    Area FilledPart(Area area) const;
    void EmitSliced(QuadWriter& quads, const Area& area) const;

    Sprite m_sprite;
    bool m_keepAspect = false; ///< Then it shows nothing while it has no sprite.
    float m_borderScale = 1;
    Fill m_fill = Fill::Horizontal;
    float m_fillAmount = 1;
    bool m_fillReversed = false;
};

} // namespace engine
