#pragma once

#include "engine/base/color.h"
#include "game/combat/characters/character_equipment_flags.h"
#include "game/core/framework.h"

class AIVariableBool;
class HPBar;

namespace engine {
class Animator;
class BehaviorTree;
class CapsuleCollider;
class NavAgent;
class ParticleSystem;
class Visual;
} // namespace engine

namespace ProjectVQ {

namespace Data {
struct CharacterData;
}

class StatusEffect;

/// The base of every fighter: it reacts to its health and shield, recovers them, keeps a target and suffers
/// knock-backs.
class Character : public Actor {
public:
    enum class Status { idle, alert, dead, destroy, none, revive };
    enum class MovementType { ground, flying, stationary };

    static constexpr int kHeroCamp = 0;
    static constexpr float kSearchRange = 12; ///< Metres.

    // The animator parameters and states that every fighter's code drives.
    static constexpr char anim_DefaultStateTrigger[] = "Default";
    static constexpr char anim_Hit[] = "Hit";
    static constexpr char anim_Revive[] = "Revive";
    static constexpr char anim_Die[] = "Die";
    static constexpr char anim_ExitToDefaultTrigger[] = "ExitToDefault";
    static constexpr char anim_movementSpeed[] = "MovementSpeed";
    static constexpr char anim_movementAnimSpeed[] = "MovementAnimSpeed";
    static constexpr char anim_animSpeed[] = "AnimSpeed";
    static constexpr char anim_attackAnimSpeed[] = "AttackAnimSpeed";
    static constexpr char anim_CastSpeed[] = "CastSpeed";
    static constexpr char anim_moveAttack[] = "MoveAttack";
    static constexpr char anim_specialAttack[] = "SpecialAttack";
    static constexpr char anim_x[] = "x";
    static constexpr char anim_y[] = "y";

    // The material properties that fighters change.
    static constexpr char emissiveColor[] = "_EmissiveColor";
    static constexpr char tintColor[] = "_TintColor";
    static constexpr char baseTint[] = "_BaseTint";

    /// The hostile owner of traps and of other hit boxes that belong to no fighter.
    static inline engine::Ref<Character> EmptyDummy;

    static void Describe(engine::Type<Character>& type);

    /// These reach every active character.
    static void PauseAll();
    static void ResumeAll();
    static void SetAllStats();

    Character();

    void Initial() override;
    /// Sets the base stats from the character's row, and fills its health.
    virtual void SetStatsWithData();

    /// Null when the table has no such row.
    const Data::CharacterData* GetSource() const;
    /// The same for callers that need it: throws when there is none.
    const Data::CharacterData& Row() const;
    /// Null before `Initial`.
    const std::shared_ptr<CombatUnit>& GetCombatUnit() const { return combatUnit; }
    /// 0 before `Initial`.
    int GetValueFromCombatUnit(std::string_view name) const;
    Status GetStatus() const { return status; }
    void ChangeStatus(Status afterStatus) { status = afterStatus; }
    bool IsFallen() const { return status == Status::dead || status == Status::destroy; }
    engine::Ref<engine::CapsuleCollider> BodyCollider() const { return bodyCollider; }
    /// Empty for a character without status visuals.
    engine::Ref<StatusEffect> GetStatusEffect() const;
    engine::Vec3 Position() const { return GetNode().Position(); }

    /// Drinks a potion, which heals over about a second.
    void StartHeal();
    void KnockBack(const engine::Vec3& originPos, const engine::Vec3& targetPos);
    /// Both in percent, as the hit's row has them.
    virtual void OnHurt(int /*bulletStaggerChance*/, int /*bulletBounceRate*/) {}
    virtual void OnGotCritical() {}
    virtual void OnDied();
    virtual void Revive();
    virtual void Pause();
    virtual void Resume();
    virtual void StopMoving();
    virtual void Dash() {}

    /// Keeps the target while it is alive and near, and otherwise looks for one within `range` metres.
    virtual void SetClosetEnemyWithinAttackRange(float range);
    /// The search of the hero's camp: the live enemy with the shortest path.
    void SetCloestEnemyWithAi(float range);
    /// One frame's turn toward the target, at `rotSpeed` radians a second.
    virtual void LookAtClosestEnemy(float range, float rotSpeed);
    /// One frame's turn toward `dir`, at `rotSpeed` radians a second.
    void RotateToward(const engine::Vec3& dir, float rotSpeed);

    void SetClonedHPBar(bool TF);
    void SetAttackAnimationSpeed();
    /// Widens the body by `add` metres, within limits.
    void AddCollisionSize(float add);

    /// Both leave the dead as they are.
    void SetTintColor(const engine::Color& c);
    void SetBaseTintColor(const engine::Color& c);
    engine::Color GetCurEmissiveColor() const;
    void SetCurEmissiveColor(const engine::Color& color);
    void DoEmissive(const engine::Color& to, const engine::Color& back, float toTime, float backTime);

    /// Whether a ray meets something of the layer that cannot be stood at. `hitPosition` is where it ended.
    bool IsHit(std::string_view layer, const engine::Vec3& direction, engine::Vec3& hitPosition) const;
    bool IsRayHitWall(const engine::Vec3& direction, engine::Vec3& hitPosition) const;
    bool IsHitObject(const engine::Vec3& direction, engine::Vec3& hitPosition) const;
    bool IsRayHitEnemy(const engine::Vec3& direction, engine::Ref<Character>& enemy) const;
    /// The corners of the path there; -1 when there is no complete one.
    int NavMeshCornerPoint(const engine::Vec3& position) const;

    int dataSourceID = 0; ///< Its row of `CharacterData`.
    Status status = Status::none;
    MovementType movementType = MovementType::ground;
    bool pause = false; ///< Paused, knocked back or held by a buff.
    bool knockbackable = true;
    bool neverDied = false;  ///< It refills instead of dying.
    float movementSpeed = 0; ///< Metres a second.
    std::shared_ptr<CombatUnit> combatUnit;
    /// Never null. From `Initial` on it is the very object that the tree's tasks see.
    std::shared_ptr<AIVariableBool> characterBool;
    CharacterEquipmentVariableBool characterEquipmentVariableBool;

    engine::Ref<Character> target;
    float lookAtDistance = 12; ///< Metres beyond which nobody is kept as a target.
    /// Where behaviour tasks rank candidates, and whom they chose.
    std::vector<engine::Ref<Character>> compareCharacterStorage;
    engine::Ref<Character> actionCharacter;
    engine::Vec3 currentSwipeDirection;

    // Found by `Initial`.
    engine::Ref<engine::BehaviorTree> behaviorTree;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::NavAgent> agent;
    engine::Ref<engine::CapsuleCollider> bodyCollider;

    std::string defaultState = "Default";
    engine::Ref<engine::Node> animatorRoot; ///< The visible model, which shakes when it is hurt.
    std::vector<engine::Ref<engine::Visual>> renderers;
    engine::Ref<engine::Node> targetRing; ///< Shown while it is somebody's target.
    engine::Ref<engine::Node> hpBarPrefab;
    engine::Ref<HPBar> ClonedStatsBar;
    std::vector<engine::Ref<engine::Node>> myChildObjects; ///< Shown and hidden with it.

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    virtual void OnHpChanged(int current);
    virtual void OnShieldChanged(int current);
    virtual void OnStartKnockBack() {}
    virtual void OnKnockBackEnded() {}

    /// Tells the animator how fast the agent walks.
    void ShowWalkingSpeed();
    /// Sets a property of every renderer that has it.
    void SetMaterialColor(std::string_view property, const engine::Color& color);
    void SetAgentEnabled(bool enabled);
    void FillHealth();

private:
    static inline engine::Slot<std::vector<engine::Ref<Character>>> m_allCharacters;

    static void ForAll(void (Character::*operation)());

    void SetShield();
    void FindParts();
    void CreateHPBar();
    void SetHPBarInCanvas();
    void ShowAttachments(bool shown);
    void OnHpLost(int loss);
    void DelayShieldRecovery();
    /// Grows a stat back once `timer` has run out, until it reaches its maximum or `targetValue`.
    void UpdateRecovery(float& timer, bool& trigger, std::string_view addTo, std::string_view recoveryStats,
                        std::string_view maxValueStats, int targetValue);
    bool CanKeepTarget() const;
    void ShowTargetRing(bool shown) const;

    engine::Vec3 m_hpBarOffset;
    engine::Ref<engine::ParticleSystem> m_walkSmoke;
    mutable engine::Ref<StatusEffect> m_statusEffect;
    mutable const Data::CharacterData* characterData = nullptr;
    float m_potionTimer = 0; ///< Seconds until a potion's heal starts.
    bool m_isRecoverPotion = false;
    float m_shieldTimer = 0; ///< Seconds until the shield grows back.
    bool m_isRecoverShield = false;
    int m_healTargetValue = 0; ///< The health at which a potion stops.
    int m_lastHP = -1;
    int m_lastShield = -1;
};

} // namespace ProjectVQ
