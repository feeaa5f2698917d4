#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

class EquipmentCard;

namespace engine {
class Image;
class Text;
} // namespace engine

/// One attack on the level-up result: its icon and what it deals now, with what the level added.
struct EquipmentSkill {
    static void Describe(engine::Type<EquipmentSkill>& type);

    engine::Ref<engine::Node> root;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Image> frame;
    engine::Ref<engine::Text> skillName;
    engine::Ref<engine::Text> value;
    engine::Color valueAddColor{0.45F, 1, 0.4F, 1};
};

/// What an item's level-up gave: its rank and progress, its ability text and its two attacks before and after.
class EquipmentUpgradeView : public engine::Component {
public:
    static void Describe(engine::Type<EquipmentUpgradeView>& type);

    /// The difference shows only when an attack grew by more than this.
    static constexpr float kShownGrowth = 0.1F;

    void SetTitle(std::string_view text);
    void SetWeaponImage(const engine::Sprite& sprite);
    void SetWeaponRank(std::string_view text);
    void SetProgressText(std::string_view text);
    void SetAbilityText(std::string_view text);
    /// Both lists hold the special attack, then the normal one.
    void SetEquipmentCard(const EquipmentCard& card, std::span<const float> valuesBefore,
                          std::span<const float> valuesAfter);
    void Close();

    /// "12.0 +3.5" with the growth in `colour`, or the old value alone.
    static std::string ValueText(float before, float after, engine::Color colour);

private:
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Image> m_image;
    engine::Ref<engine::Text> m_rank;
    engine::Ref<engine::Text> m_progress;
    engine::Ref<engine::Text> m_ability;
    std::vector<EquipmentSkill> equipmentSkills;
};
