#pragma once

#include "engine/async/routine.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

#include <map>

namespace engine {
class CanvasGroup;
class ScrollView;
class SizeFitter;
class Text;
} // namespace engine

namespace Pellorin::GameCore::Ingame {
class CombatUnit;
}
namespace ProjectVQ {
class Hero;
}
namespace ProjectVQ::Data {
struct AbilityData;
}
namespace ProjectVQ::Data::SpecialAbilityCommand {
class SpecialAbilityCommandContainer;
}

class EquipmentCard;
class TraitCardInfoPanel;

/// Trait cards: one for every "Special" ability, to be lifted from the grid into a few slots, whose abilities then act
/// on the hero as long as they sit there, also on the next hero after a switch.
class TraitViewUI : public engine::Component {
public:
    static void Describe(engine::Type<TraitViewUI>& type);

    void OnPressed(engine::Ref<EquipmentCard> card);
    /// Lifts the card out of the grid, to be dropped on a slot.
    void OnEquipClicked(engine::Ref<EquipmentCard> card);
    void OnRemoveClicked(engine::Ref<EquipmentCard> card);
    void OnInfoClicked(engine::Ref<EquipmentCard> card);
    void OnEquipingCardClicked(engine::Ref<EquipmentCard> card) { m_currentInactingCard = std::move(card); }
    void Button_SelectSlot(int /*index*/) {}
    void Scroll_OnValueChanged(engine::Vec2 position);
    void EnableScrollContentFitter();
    /// Draws random abilities until a "Special" one comes, then draws the screen again.
    void TEST_AddCard();

    void AddSpecialAbi(const engine::Ref<EquipmentCard>& card);
    void RemoveSpecialAbi(const engine::Ref<EquipmentCard>& card);

private:
    using Container = std::shared_ptr<ProjectVQ::Data::SpecialAbilityCommand::SpecialAbilityCommandContainer>;
    using Unit = std::shared_ptr<Pellorin::GameCore::Ingame::CombatUnit>;

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// The hero's stats were rebuilt without the slots' share, or another hero took over: the slots lend theirs again.
    void FollowHero(ProjectVQ::Hero& hero);

    void Redraw();
    engine::Ref<EquipmentCard> NextPooledCard(int& used);
    void HideAllButtons(const engine::Ref<EquipmentCard>& except);
    void PlaceInSlot(int slot);
    void FillSlot(const engine::Ref<EquipmentCard>& slot, const ProjectVQ::Data::AbilityData* ability);
    int SlotIndexOf(const engine::Ref<EquipmentCard>& card) const;
    engine::Ref<EquipmentCard> FlyingCopy(EquipmentCard& card, float scale);
    void FadeBottomPanels(float alpha);
    void ScrollTo(engine::Vec2 position);
    void HoldMoving(float seconds);
    std::string UnitSource(const engine::Ref<EquipmentCard>& card) const;
    engine::Routine IEStartShakeSlot();
    void RotateSlots(float angle);

    std::vector<engine::Ref<engine::Node>> m_equipSlotRectTransform;
    std::vector<engine::Ref<EquipmentCard>> m_equipedTraits; ///< One for each slot anchor.
    engine::Ref<EquipmentCard> m_cardTemplate;
    engine::Ref<engine::Node> m_owingContainer;
    engine::Ref<engine::Node> m_notOwingContainer;
    engine::Ref<TraitCardInfoPanel> m_infoPanel;
    engine::Ref<engine::Node> m_setSelectingCardToTransform;
    std::vector<engine::Ref<engine::CanvasGroup>> m_bottomPanels;
    engine::Vec3 m_addSelectingPosOffset{0, 120, 0}; ///< Canvas units by which a picked card rises.
    float m_shakeAngle = 4;                          ///< Degrees either way.
    float m_shakeTime = 0.12F;                       ///< Seconds at each side.
    engine::Ref<engine::Text> m_amountText;
    engine::Ref<engine::ScrollView> m_mainScroll;
    engine::Ref<engine::Node> m_mainContainer;
    engine::Ref<engine::SizeFitter> m_mainFitter;
    engine::Ref<engine::SizeFitter> m_foundFitter;
    engine::Ref<engine::SizeFitter> m_notFoundFitter;

    std::map<engine::Ref<EquipmentCard>, std::vector<std::string>> m_traitCardToStatsUIDs;
    std::map<engine::Ref<EquipmentCard>, std::vector<Container>> m_traitCardToContainers;
    std::map<engine::Ref<EquipmentCard>, Unit> m_traitCardToUnit; ///< Who received what the card gave.
    std::vector<engine::Ref<EquipmentCard>> m_pooledCards;
    engine::Ref<EquipmentCard> m_currentInactingCard;
    bool m_breakIEStartShakeSlot = false;
    bool m_isMoving = false;
    bool m_blockDetect = false;
    bool m_useBound = false;
    engine::Vec2 m_lastScrollPosition{0.5F, 1};
};
