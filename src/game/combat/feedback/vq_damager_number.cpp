/*
 * Shows a damage number or word at a random offset and reports the rectangle it covers, so that a
 * caller can detect an overlap and push the words up. Setting the text comes first, as it places
 * the words anew and discards an earlier Raise.
 */
#include "game/combat/feedback/vq_damager_number.h"

#include "engine/base/random.h"
#include "engine/base/slot.h"
#include "engine/ui/graphics/text.h"

using namespace engine;

namespace ProjectVQ {
namespace {

constexpr float kScatter = 50; ///< Canvas units to every side.

Slot<RandomSource> scatter;

} // namespace

ENGINE_REGISTER(VQDamagerNumber);

void VQDamagerNumber::Describe(Type<VQDamagerNumber>& type)
{
    type.Extends<TrackCharacterUIBase>();
    type.Field("dmgText", &VQDamagerNumber::m_dmgText);
}

void VQDamagerNumber::SetNumber(int i) const
{
    SetText(std::to_string(i));
}

void VQDamagerNumber::SetText(std::string_view s) const
{
    m_dmgText->SetText(s);
    m_dmgText->GetNode().SetLocalPosition(
        {scatter->Float(-kScatter, kScatter), scatter->Float(-kScatter, kScatter), 0});
}

Area VQDamagerNumber::Footprint(bool risen) const
{
    Vec2 center(GetNode().LocalPosition() + m_dmgText->GetNode().LocalPosition());
    // Adds the offsets of the nodes between the words and this one only when the risen place is
    // asked for; otherwise they are left out.
    for (Ref<Node> step = m_dmgText->GetNode().Parent(); risen && step && step != &GetNode(); step = step->Parent()) {
        center += Vec2(step->LocalPosition());
    }
    // The font size serves as the height: a width of 80 at size 20 reaches 40 sideways and 10 up
    // and down.
    const Vec2 half = Vec2(m_dmgText->PreferredWidth(), m_dmgText->FontSize()) * 0.5F;
    return {center - half, center + half};
}

void VQDamagerNumber::Raise(float units) const
{
    Node& words = m_dmgText->GetNode();
    words.SetLocalPosition(words.LocalPosition() + Vec3(0, units, 0));
}

Color VQDamagerNumber::GetColor() const
{
    return m_dmgText->GetColor();
}

void VQDamagerNumber::SetColor(const Color& color) const
{
    m_dmgText->SetColor(color);
}

} // namespace ProjectVQ
