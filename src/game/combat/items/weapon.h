#pragma once

#include "game/combat/effects/ez_event.h"
#include "game/combat/items/character_view_handler.h"
#include "game/core/framework.h"

class Skill;

namespace engine {
class AnimationClip;
class AnimatorController;
class BehaviorTree;
class Visual;
} // namespace engine

namespace ProjectVQ {

class Hero;
} // namespace ProjectVQ

namespace ProjectVQ::Data {
namespace SpecialAbilityCommand {
class SpecialAbilityCommandContainer;
}
struct EquipmentData;
} // namespace ProjectVQ::Data

/// Anything that the hero wears or wields: its look on the hero, its stat, its abilities and, for an orb, its cast.
class Weapon : public engine::Component {
public:
    enum class EquipSlot {
        mainHand,
        twoHandedSword,
        orb,
        boot,
        talisman,
        bow,
        armor,
        helmet,
        pet,
        twoHandedStaff,
        shield,
    };

    /// The clips of an animator's controller, each with what replaces it, found by the original clip's name.
    class AnimationClipOverrides {
    public:
        using Clip = std::shared_ptr<engine::AnimationClip>;

        AnimationClipOverrides() = default;
        explicit AnimationClipOverrides(std::size_t capacity) { pairs.reserve(capacity); }

        /// What replaces the first clip of that name; null when there is none or nothing replaces it.
        Clip operator[](std::string_view name) const;
        /// A name that no clip has changes nothing.
        void Set(std::string_view name, Clip clip);

        std::vector<std::pair<Clip, Clip>> pairs; ///< The original first.
    };

    static constexpr int kManaPerCost = 100;
    /// The row of an item that has none, and whose value an item has that the player does not own.
    static constexpr int kFallbackRow = 10;

    static void Describe(engine::Type<Weapon>& type);

    bool IsTwoHanded() const;
    bool IsForOffHand() const { return equipSlot == EquipSlot::orb || equipSlot == EquipSlot::shield; }
    /// Where on `hero` an item of its slot goes; nowhere for a pet.
    engine::Ref<engine::Node> MountPoint() const;
    /// Its row, or the fallback.
    const ProjectVQ::Data::EquipmentData& Row() const;

    /// Makes it part of `hero`: its owner, grip, hand and the body parts it covers. It is not parented here.
    void EquipToHero();
    void EquipOffHandAnimations();
    void ResetHeroBodyMaterial();
    /// Raises the hero's animation layer `s` fully, whatever `f` is.
    void SetOffHandAnimMaskWeight(float f, std::string_view s);
    void SetOwner(const engine::Node& go);

    void SetAbilityToHero();
    void DestroyRemoveTempStats();
    /// The same for a preview's unit. The removal takes back only the item's own stat.
    void SetAbilityToCombitUnit(const std::shared_ptr<CombatUnit>& _unit);
    bool RemoveWeaponTempAbilityToCombitUnit(const std::shared_ptr<CombatUnit>& _unit);
    /// The id of the stat that the item itself last added.
    const std::string& OwnStatUid() const { return m_weaponTempStatsUid; }
    /// Runs the unequip steps now instead of at its destruction.
    void RunUnequipEvents();

    /// Starts an orb's cast.
    void PrepSpell();
    /// Whether the hero has the mana for it; if not, tells the player.
    bool haveActivationCost() const;

    const ProjectVQ::Data::EquipmentData* referenceEquipmentData = nullptr;
    engine::Ref<ProjectVQ::Hero> hero;
    EquipSlot equipSlot = EquipSlot::mainHand;
    engine::Ref<Skill> skill;
    engine::Ref<engine::BehaviorTree> behaviorTree;
    ProjectVQ::EZEventList mainSpellPrepEvents;
    bool havePreparation = true; ///< The hero turns slowly while its skill is aimed.
    bool cannotInterupt = false;
    bool stableOffHand = false; ///< The off hand is held up all the time.
    bool castingOffhand = false;
    float myCurrentOffhandNormalizedTime = 0;
    bool fake = false; ///< A preview, whose abilities neither run nor listen.
    /// What the hero's animator became when the off hand's clip went in, and the clips it replaced before that.
    std::shared_ptr<engine::AnimatorController> animatorOverrideController;
    AnimationClipOverrides clipOverrides;

private:
    using Ability = ProjectVQ::Data::SpecialAbilityCommand::SpecialAbilityCommandContainer;

    void OnUpdate() override;
    void OnDestroy() override;

    void TakeHand();
    void HoldInOffHand();
    void CoverBody(bool covered);
    int OwnedValue() const;
    void AddOwnStat(CombatUnit& unit);
    void AddAbilities(const std::shared_ptr<CombatUnit>& unit);

    std::vector<engine::Ref<engine::Visual>> renderers;
    WeaponControllerType weaponControllerType = WeaponControllerType::Null;
    engine::Ref<engine::Node> eventContainer; ///< Its effect steps, which move onto the hero so as not to swing along.
    ProjectVQ::EZEventList unequipEvents;
    engine::Ref<engine::Node> leftShoulder;
    engine::Ref<engine::Node> rightShoulder;
    bool hideUpperChest = false;
    bool hideUpperHead = false;
    bool hideFace = false;
    bool hideDefaultHelmet = false;

    std::string trigger;                  ///< Starts the cast's animation.
    std::string animState = "TapAndCast"; ///< The state in which the cast's steps fire.
    OffHandAnimClip offHandAnimClip = OffHandAnimClip::Null;
    std::vector<EZEventContainer> offHandEventContainer;

    std::vector<std::shared_ptr<ProjectVQ::Data::SpecialAbilityCommand::SpecialAbilityCommandContainer>>
        m_specialAbiContainers;
    std::vector<std::string> m_specialAbiTempStatsUid;
    std::string m_weaponTempStatsUid;
};

/// Puts `part` squarely on a mount point, keeping its scale.
void MountOn(const engine::Ref<engine::Node>& point, engine::Node& part);
