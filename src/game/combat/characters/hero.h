#pragma once

#include "game/cloudsave/db_data.h"
#include "game/combat/characters/character.h"
#include "game/combat/characters/controllable.h"

class CharacterViewHandler;
class SkillButton;
class Weapon;

namespace ProjectVQ {

/// The player's fighter. It is steered, attacks by itself whenever it is not, and carries items, mana and a level.
class Hero : public Character, public IControllable {
public:
    static inline engine::Ref<Hero> Instance;
    /// Raised once the current hero's stats were rebuilt from scratch, by a switch of hero or any other reset: what
    /// lent it stats of its own must lend them again.
    static inline engine::Slot<engine::Event<Hero&>> OnPartsReset;

    static constexpr char anim_NormalAttack[] = "NormalAttack";

    static void Describe(engine::Type<Hero>& type);

    void Initial() override;
    /// Takes over the input, the camera, the buttons and the items from the current hero.
    void ChangeInstanceToThis();
    /// Rebuilds the stats from the player's runes and level. Items are not put back on.
    void ResetPartsWithCurrentHeroInstance();
    void RefreshLevelStats();
    /// Takes the potions away, until the next run hands out new ones.
    void RefillItem();

    /// The working copy of this hero's level record, or null when the player has none. A reset replaces it.
    Data::DBData::HeroLevelData* HeroLevelDataCache();
    void AddExperience(int value);
    /// Adds mana, or spends it when `f` is negative.
    void SetMana(float f);

    void ShowGetGold(int amount);
    void ShowAddTime(int amount);
    void EnterPortal();
    void ExitPortal();
    /// Puts a pet within `scatter` metres of the hero. It is hidden for a frame, so that it starts afresh there.
    void FetchPet(engine::Node& pet, float scatter) const;

    void MouseUp() override;
    void MouseDown() override;
    void Tap() override {}
    void Drag(const engine::Vec3& freeDir) override;
    void Hold() override;
    void DraggingDuringSkill(const engine::Vec3& freeDir) override;
    void Swipe(const engine::Vec2& dir) override;
    virtual void FreeMove(const engine::Vec3& dir);
    virtual void StartMainHandSkill();
    void StopMoving() override;
    void EnableRrag(bool enable) { m_dragable = enable; }
    void EnableAttack(bool enable) { m_attackable = enable; }

    /// Tells the animator whether the target is in reach of the main hand.
    void Attack();
    /// The gap between the two bodies in metres; 0 without a target.
    float AttackTargetDistance() const;
    void LookAtDirection(const engine::Vec3& dir);
    /// The point `dir.x` metres to the right of the hero on the screen, and `dir.z` above it.
    engine::Vec3 RelativeDirection(const engine::Vec3& dir) const;
    /// Degrees on the ground between where the hero faces and a point.
    float GetAngle(const engine::Vec3& checkTo) const;
    bool ForwardFacingWithinAngle(float within) const;
    static int GetPriority() { return 10; }

    void OnDied() override;
    void Revive() override;

    // For kinds of hero that react to these.
    virtual void Kick() {}
    virtual void EquipmentViewIdle() {}
    virtual void SetToTwoHanderAnim(bool /*b*/) {}
    virtual void SetToOneHanderAnim(bool /*b*/) {}
    virtual void SetToOffHandAnim(bool /*b*/) {}

    float MoveStateMutiplier = 0; ///< 1 while it is steered.

    engine::Ref<Weapon> mainHand;
    engine::Ref<Weapon> offHand;
    engine::Ref<Weapon> armor;
    engine::Ref<Weapon> helmet;
    std::vector<engine::Ref<Weapon>> allTalisman;
    std::vector<engine::Ref<Weapon>> allPet;
    engine::Ref<SkillButton> mainHandSkillButtonView;
    engine::Ref<SkillButton> offHandSkillButtonView;

    engine::Ref<CharacterViewHandler> characterViewHandler;
    engine::Ref<engine::Visual> bodyRenderer; ///< Items hide parts of it.
    engine::Ref<engine::Node> arrow;          ///< Shown while it is steered.
    engine::Ref<engine::Node> ring;           ///< Shown while the screen is touched.
    engine::Ref<engine::Node> walkSmokePFX;
    engine::Ref<engine::Node> miniMapRing;
    engine::Ref<engine::ParticleSystem> GoldPickUpPFX;
    engine::Ref<engine::ParticleSystem> levelUpPFX;
    engine::Ref<engine::ParticleSystem> portalPFX;
    engine::Ref<engine::ParticleSystem> dashPFX;

    // Where a walk along a trail of hints would stand. Nothing walks one.
    engine::Vec3 currentPathingTarget;
    engine::Vec3 lastUpdatePathingHeroPosition;
    engine::Vec3 followingPoint;

protected:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnKnockBackEnded() override { SetAgentEnabled(true); }

private:
    void ChargeMana();
    void EndFinishedActions();
    void ClearSpellPoints();
    bool IsRooted() const;
    void ShowArrow(float tilt, float size);
    void ShowBody(bool shown);
    void PlayPickUp();
    void PlayDeath();
    void ShowMana() const;
    bool CanAnimate() const;

    std::optional<Data::DBData::HeroLevelData> m_heroLevelDataCache;
    std::vector<std::string> m_levelAbis; ///< The ids of the temporary stats that the level gives.
    std::vector<engine::Ref<engine::Node>> m_clonedPathHint;
    double lastChargeManaTime = 0;
    bool m_dragable = true;
    bool m_attackable = true;
};

} // namespace ProjectVQ

class IceMage : public ProjectVQ::Hero {};
