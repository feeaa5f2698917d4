#pragma once

#include "game/core/data/item_records.h"
#include "game/core/framework.h"

class EquipmentCard;
class EquipmentUpgradeView;
class ButtonPress;
class Weapon;

namespace engine {
class Animator;
class Button;
class Image;
class Text;
} // namespace engine

namespace ProjectVQ::Data {
struct AbilityData;
struct BulletData;
} // namespace ProjectVQ::Data

namespace ProjectVQ::UI {
class InventoryUI_AbilityDesc_AbilityDetail;
class InventoryUI_Rune_AbilityCard;
} // namespace ProjectVQ::UI

/// The equipment screen, and the owner of the items on the hero. The loadout works whether it is shown or not.
class EquipmentViewUI : public UIRoot {
public:
    /// Worn when nothing else is in the main hand.
    static constexpr int kDefaultWeaponID = 0;

    /// One tab of the screen: its page, the two grids of cards on it, and its look.
    struct EquipmentGridData {
        static void Describe(engine::Type<EquipmentGridData>& type);

        engine::Ref<engine::Node> root;
        engine::Ref<engine::Node> owingGrid;
        engine::Ref<engine::Node> notOwingGrid;
        engine::Ref<engine::Image> baseImage;
        engine::Ref<engine::Image> buttonImage;
        engine::Ref<engine::Image> frameImage;
        engine::Ref<engine::Node> newHint;
    };

    /// One line of the info panel: an attack, its icon and what it deals.
    struct AttackRow {
        static void Describe(engine::Type<AttackRow>& type);

        engine::Ref<engine::Node> row;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> name;
        engine::Ref<engine::Node> valueRoot;
        engine::Ref<engine::Text> value;
    };

    static void Describe(engine::Type<EquipmentViewUI>& type);

    void Initial() override;

    /// Takes everything off and mounts the loadout afresh.
    void ReequipAll();
    /// Leaves the loadout as it is.
    void UnEquipAll();
    /// Has the next use read the player's record again.
    void ResethCache();
    void EquipAll();
    /// Mounts what the record lists, after the default weapon if that has none for the main hand.
    void SetUpWithEquiping();

    /// Mounts a copy of an item's template on the current hero, in place of whatever is in its way.
    void EquipWeapon(engine::Ref<engine::Node> original);
    void UnEquipMainHand();
    void UnEquipOffHand();
    void UnEquipBoot();
    void UnEquipArmor();
    void UnEquipHelmet();
    /// Both by the item's `PrefabName`.
    void UnEquipTalisman(std::string_view name);
    void UnEquipPet(std::string_view name);
    void UnEquipAllTalisman();
    void UnEquipAlPet();

    // The screen

    /// "Weapon", "OffHand", "Talisman", "Helmet", "Armor" or "Pet".
    void Button_SwitchTo(std::string tabName);
    void SelectEquipmentSlot(std::string tag);
    void EnableClickCardTutorial();
    void RefreshWithCurrentCache();

    void TraitCard_OnPressed(engine::Ref<EquipmentCard> card);
    void TraitCard_OnEquipClicked(engine::Ref<EquipmentCard> card);
    void TraitCard_OnRemoveClicked(engine::Ref<EquipmentCard> card);
    void TraitCard_OnInfoClicked(engine::Ref<EquipmentCard> card);

    /// Equips the item of the info panel, unless it is worn already.
    void Button_UseShowingCard();
    void Button_CloseInfo();
    void Button_Upgrade();
    /// Puts the default weapon in the main hand when nothing is there.
    engine::Task<> CloseButtonCheck();
    engine::Task<> StartUpgrade();

    /// Writes the loadout's ids to the record.
    engine::Task<> SyncEquipState();

    void InitTempCombitUnit();
    /// The sum of ";"-separated terms, each a product of "*"-separated numbers and stats of `unit`.
    static float ApplyMutiplier(std::string_view formula, const CombatUnit& unit);
    /// What a bullet deals with the stats of the item shown. Zero without a bullet.
    float DamageFormula(const ProjectVQ::Data::BulletData* bullet) const;
    std::string DescriptionBulletMutiplier(std::string_view description, const CombatUnit& unit) const;
    /// The value in a colour markup, or as it is for a colour that does not parse.
    static std::string MixDescriptionValueAndColor(std::string_view value, std::string_view colour);
    static const ProjectVQ::Data::BulletData* FindBulletDataByName(std::string_view name);
    static const ProjectVQ::Data::BulletData* FindBulletDataByID(int id);
    static const ProjectVQ::Data::AbilityData* FindAbilityDataByID(int id);
    /// A whole-number field of a bullet by its name, such as "TickRate"; none for another name.
    static std::optional<int> WholeField(const ProjectVQ::Data::BulletData& bullet, std::string_view name);

    /// A try-on of an item at a high level, mounted but never written.
    void StartTrail(engine::Ref<EquipmentCard> card);
    void EndTrail();

    std::shared_ptr<CombatUnit> currentHeroCombatUnit;
    std::shared_ptr<CombatUnit> tempHeroCombatUnit;

private:
    using Items = std::vector<ProjectVQ::Data::OwingEquipmentData>;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    Items& Loadout();
    void Equip(const Items& items);
    /// Clears the item's place on the hero, and gives it its button.
    void Wear(Weapon& item);
    void MountItem(const ProjectVQ::Data::OwingEquipmentData& item);

    engine::Ref<EquipmentCard> GridCard();
    engine::Ref<EquipmentCard> PanelCard(std::size_t index);
    engine::Ref<EquipmentCard> MakeCard();
    void LinkEvent(EquipmentCard& card);
    void SetCardTo(EquipmentCard& card, const engine::Ref<engine::Node>& anchor) const;
    void ShowOwnedCards();
    void ShowNotOwnedCards();
    void ShowHeroPanel();
    void ShowTwoHandGhost();
    void RefreshNewHints();
    void Relayout();
    const EquipmentGridData* TabOf(std::string_view position) const;
    engine::Ref<engine::Node> AnchorOf(std::string_view position) const;
    void HideAllCardButtons();
    bool IsEquipTutorialShowing() const;

    /// Puts the acting card's item in its place, displacing what the rules say.
    void ApplySlotRules();
    void RemoveFromLoadout(std::string_view position);
    /// Takes an item's object off the hero by its position.
    void TakeOffFromHero(const ProjectVQ::Data::OwingEquipmentData& item);
    void ReplaceInSlot(const EquipmentCard& pressed, bool talisman);
    void SetShaking(const std::vector<engine::Ref<engine::Animator>>& anchors, bool shake) const;
    void FinishEquip(const ProjectVQ::Data::OwingEquipmentData& item);
    void ForgetNewItem(EquipmentCard& card);
    const ProjectVQ::Data::OwingEquipmentData* OwnedItem(int id) const;

    void ShowAttackRow(int index, const ProjectVQ::Data::EquipmentData& row, bool special);
    void ShowAbilityText(const ProjectVQ::Data::EquipmentData& row, engine::Text& text) const;
    void ShowLevelUpState(const ProjectVQ::Data::OwingEquipmentData& item, int rarity);
    void ShowRecommendedRunes(const ProjectVQ::Data::EquipmentData& row);
    std::pair<float, float> AttackValues(const ProjectVQ::Data::EquipmentData& row) const;
    /// The writes of a level-up; false, with what was paid given back, when one is refused or fails.
    engine::Task<bool> PayAndRaise(int id, int price, int copies);
    void ShowUpgradeResult(const ProjectVQ::Data::EquipmentData& row, std::pair<float, float> before);

    // Hero panel
    engine::Ref<engine::Node> m_helmAnchor, m_armorAnchor, m_mainHandAnchor, m_offHandAnchor, m_bootsAnchor;
    std::vector<engine::Ref<engine::Animator>> m_talismanAnchors, m_petAnchors;
    engine::Ref<EquipmentCard> m_cardTemplate;
    std::vector<EquipmentGridData> m_tabs; ///< Weapon, off hand, talisman, armor, helmet, pet.
    engine::Ref<engine::Button> m_closeButton;
    engine::Ref<engine::Node> m_closeButtonRoot;
    engine::Ref<engine::Node> m_clickCardHint, m_equipButtonHint, m_closeHint, m_newSkillHint;

    // Info panel
    engine::Ref<engine::Node> m_infoRoot;
    engine::Ref<engine::Text> m_infoTitle;
    engine::Ref<engine::Image> m_infoImage;
    engine::Ref<engine::Text> m_infoRank;
    std::vector<AttackRow> m_attackRows;
    engine::Ref<engine::Text> m_abilityText;
    std::vector<engine::Ref<engine::Node>> m_manaBlocks;
    std::vector<engine::Ref<ProjectVQ::UI::InventoryUI_Rune_AbilityCard>> m_recommendedRunes;
    engine::Ref<ProjectVQ::UI::InventoryUI_AbilityDesc_AbilityDetail> m_runeDetail; ///< Shown while a rune is held.
    engine::Ref<engine::Button> m_upgradeButton;
    engine::Ref<engine::Text> m_upgradePrice;
    engine::Ref<engine::Node> m_infoBar;
    engine::Ref<engine::Image> m_infoBarImage;
    engine::Ref<engine::Text> m_infoBarText;
    engine::Ref<engine::Node> m_infoReadyArrow;
    engine::Color m_normalBarColor{1, 1, 1, 1};
    engine::Color m_levelUPBarColor{1, 1, 1, 1};
    engine::Ref<EquipmentUpgradeView> m_upgradeView;

    std::optional<Items> m_owingEquipmentCache;
    std::optional<Items> m_eqipedEquipmentCache;
    std::optional<Items> m_eqipedEquipmentCacheBackUp;
    std::optional<ProjectVQ::Data::OwingEquipmentData> m_trailingEquipment;
    engine::Ref<EquipmentCard> m_inactingCard;
    bool m_isDoingFullTalismanEquipFlow = false;
    bool m_isDoingPetEquipFlow = false;
    bool m_isUpgrading = false;

    std::vector<engine::Ref<EquipmentCard>> m_clonedEquipedTraitCrads;
    std::vector<engine::Ref<EquipmentCard>> m_clonedTraitCards;
    std::vector<engine::Ref<EquipmentCard>> m_usingCards;
    engine::Ref<EquipmentCard> m_cloneTwoHandWeaponOffHand;
};
