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

Color VQDamagerNumber::GetColor() const
{
    return m_dmgText->GetColor();
}

void VQDamagerNumber::SetColor(const Color& color) const
{
    m_dmgText->SetColor(color);
}

} // namespace ProjectVQ
