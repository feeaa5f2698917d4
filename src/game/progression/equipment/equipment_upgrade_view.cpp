/*
 * Fills the panel that shows a weapon's values before and after an upgrade. The caller supplies
 * title, image, rank, progress and ability through simple setters, while SetEquipmentCard derives
 * the attack rows from the card's table row and two lists of values. ValueText turns each pair of
 * values into the text for its row. Close hides the panel's node and keeps its contents.
 */
#include "game/progression/equipment/equipment_upgrade_view.h"

#include "engine/base/text.h"
#include "engine/locale/locale.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/core/data/reward_tables.h"
#include "game/progression/equipment/equipment_card.h"
#include "game/ui/widgets/visibility.h"

using namespace engine;
using ProjectVQ::Data::EquipmentData;

ENGINE_REGISTER(EquipmentUpgradeView);

void EquipmentSkill::Describe(Type<EquipmentSkill>& type)
{
    type.Field("root", &EquipmentSkill::root);
    type.Field("image", &EquipmentSkill::image);
    type.Field("frame", &EquipmentSkill::frame);
    type.Field("skillName", &EquipmentSkill::skillName);
    type.Field("value", &EquipmentSkill::value);
    type.Field("valueAddColor", &EquipmentSkill::valueAddColor);
}

void EquipmentUpgradeView::Describe(Type<EquipmentUpgradeView>& type)
{
    using Self = EquipmentUpgradeView;
    type.Field("title", &Self::m_title);
    type.Field("image", &Self::m_image);
    type.Field("rank", &Self::m_rank);
    type.Field("progress", &Self::m_progress);
    type.Field("ability", &Self::m_ability);
    type.Field("equipmentSkills", &Self::equipmentSkills);
    type.Action("Close", &Self::Close);
}

void EquipmentUpgradeView::SetTitle(std::string_view text)
{
    m_title->SetText(text);
}

void EquipmentUpgradeView::SetWeaponImage(const Sprite& sprite)
{
    m_image->SetSprite(sprite);
}

void EquipmentUpgradeView::SetWeaponRank(std::string_view text)
{
    m_rank->SetText(text);
}

void EquipmentUpgradeView::SetProgressText(std::string_view text)
{
    m_progress->SetText(text);
}

void EquipmentUpgradeView::SetAbilityText(std::string_view text)
{
    m_ability->SetText(text);
}

void EquipmentUpgradeView::Close()
{
    GetNode().SetActive(false);
}

// Growth above kShownGrowth is appended in colour, so 12 to 13.5 reads as 12.0 followed by +1.5,
// not as the new total. Smaller growth, no change or a drop shows only the value before.
std::string EquipmentUpgradeView::ValueText(float before, float after, Color colour)
{
    if (after - before > kShownGrowth) {
        return Format("{0} <color=#{1}>+{2}</color>", FormatNumber(before, "0.0"), colour.ToHex(),
                      FormatNumber(after - before, "0.0"));
    }
    return Format("{0}", FloatText(before));
}

// Index 0 is the special attack and index 1 the normal one, in equipmentSkills and in both value
// lists. If the row is missing or any list has fewer than two entries, the panel keeps its
// previous contents.
void EquipmentUpgradeView::SetEquipmentCard(const EquipmentCard& card, std::span<const float> valuesBefore,
                                            std::span<const float> valuesAfter)
{
    const EquipmentData* row = card.ReferenceEquipmentData;
    if (!row || equipmentSkills.size() < 2 || valuesBefore.size() < 2 || valuesAfter.size() < 2) {
        return;
    }
    const std::array<std::string, 2> attacks{row->SpecialAttackName, row->NormalAttackName};
    // The special attack's text is looked up by the item's name, the normal attack's by the attack
    // name itself.
    const std::array<std::string, 2> names{Locale::Translate("Equipments/EquipmentSpecialAttack_" + row->Name),
                                           Locale::Translate(row->NormalAttackName)};
    const std::array<Sprite, 2> icons{row->GetSpecialAttackIcon(), row->GetNormalAttackIcon()};
    for (std::size_t index = 0; index < 2; ++index) {
        EquipmentSkill& skill = equipmentSkills[index];
        // An attack whose name contains _None hides its row. The widgets are filled all the same,
        // so they must be assigned even then.
        SetShown(skill.root, !Contains(attacks[index], "_None"));
        skill.image->SetSprite(icons[index]);
        skill.skillName->SetText(names[index]);
        skill.value->SetText(ValueText(valuesBefore[index], valuesAfter[index], skill.valueAddColor));
    }
}
