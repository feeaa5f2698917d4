#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace engine {

/// Multiplies the graphic on its node by a colour that runs from top to bottom, or from left to right. Of several on
/// one node the first enabled one counts, so a button can keep one for each state.
class Gradient final : public Component {
public:
    static void Describe(Type<Gradient>& type);

    void SetColors(const Color& from, const Color& to);

    /// At fractions of the width and height from the bottom left.
    Color At(Vec2 fraction) const { return Lerp(m_from, m_to, m_horizontal ? fraction.x : 1 - fraction.y); }

private:
    Color m_from;
    Color m_to;
    bool m_horizontal = false;
};

} // namespace engine
