#pragma once

#include "game/combat/characters/owner_settable.h"
#include "game/combat/effects/ez_event.h"

// The steps that deal damage, shoot, summon and revive.

class Weapon;

namespace engine {
class ParticleSystem;
}

namespace ProjectVQ {

class HitBox;
namespace Bullet {
class BulletBase;
}

/// Hits whoever is in a box around its node, once.
class EDamagePoint : public EZEvent, public IOwnerSettable {
public:
    static void Describe(engine::Type<EDamagePoint>& type);
    void DoEvent() override;
    void SetOwner(engine::Ref<Character> owner) override { m_owner = owner; }

private:
    void FindOtherCharacters();

    engine::Ref<HitBox> hitBox;
    engine::Vec3 size{1}; ///< Metres from the centre, whatever the node's scale.
    engine::Ref<engine::ParticleSystem> pfx;
    int hitCount = -1; ///< 1 hits only the first found; anything else hits all.
    engine::Ref<Character> m_owner;
    std::vector<engine::Ref<Character>> _otherCharacters; ///< Those in the box at the last firing, the owner aside.
};

/// What the steps that shoot share: the projectile, and whose it is.
class ShootingStep : public EZEvent, public IOwnerSettable {
public:
    static void Describe(engine::Type<ShootingStep>& type);
    void SetOwner(engine::Ref<Character> owner) override { character = owner; }

protected:
    /// The wearer of `weapon`, else the fighter that the step is part of, else the hero.
    virtual engine::Ref<Character> FindOwner() const;
    engine::Ref<Character> Owner();

    engine::Ref<Weapon> weapon;
    engine::Ref<engine::Node> bullet;

private:
    void OnStart() override { character = FindOwner(); }

    engine::Ref<Character> character;
};

/// Shoots from each fire point, or from its own node.
class ESpawnBullet : public ShootingStep {
public:
    static void Describe(engine::Type<ESpawnBullet>& type);
    void DoEvent() override;

    /// One projectile at a point, paid for by no stat.
    void SpawnBulletWithVector3(const engine::Vec3& position);

    std::vector<engine::Ref<engine::Node>> firePoints;

private:
    engine::Ref<Character> FindOwner() const override;
    void SpawnAt(engine::Node& firePoint);

    bool firePointsOnly = false;
    engine::Ref<Bullet::BulletBase> bulletOwner; ///< For a projectile that shoots: it shoots for that one's owner.
    bool followCharacter = false;                ///< The projectile stays a child of the step.
    std::string spawnByStatsCount;               ///< It shoots only while the owner has some of this stat.
    bool minusWhenSpawn = false;                 ///< And each shot uses one up.
};

/// Shoots a fan.
class ESpawnBulletFlower : public ShootingStep {
public:
    static void Describe(engine::Type<ESpawnBulletFlower>& type);
    void DoEvent() override;

private:
    bool useCharacterStats = false; ///< The hero's `characterStats` counts the shots, not `spawnCount`.
    std::string characterStats;
    int spawnCount = 0;
    float spreadAngle = 5; ///< Degrees between two shots.
};

/// A ring of as many knives as the hero has of a stat, which spins with its attack speed.
class EFanofKnives : public EZEvent, public IOwnerSettable {
public:
    static void Describe(engine::Type<EFanofKnives>& type);
    void SetOwner(engine::Ref<Character> owner) override { character = owner; }

private:
    void OnStart() override;
    void OnUpdate() override;

    engine::Ref<Character> character;
    float baseRotSpeedb = 0; ///< Degrees a second.
    engine::Ref<engine::Node> knife;
    float knifeZoffset = 0; ///< Metres by which each knife widens the ring.
    std::string CharacterStatsKey;
    std::vector<engine::Ref<engine::Node>> knives;
};

/// Brings enemies onto the ground around its node.
class ESpawnEnemy : public EZEvent {
public:
    static void Describe(engine::Type<ESpawnEnemy>& type);
    void DoEvent() override;

private:
    int spawnCount = 4;
    engine::Ref<Character> enemy;
    float radius = 0; ///< Metres.
};

/// Raises the fallen ally that a healer's behaviour chose.
class EReviveTarget : public EZEvent {
public:
    static void Describe(engine::Type<EReviveTarget>& type);
    void DoEvent() override;

private:
    engine::Ref<Character> character; ///< The healer.
    engine::Ref<engine::ParticleSystem> castPfx;
    engine::Ref<engine::ParticleSystem> targetCastPfx;
    float delayTime = 0; ///< Seconds.
};

/// Changes how fast its fighter moves, as for the stop of a heavy hit.
class EChangeCharacterAnimSpeed : public EZEvent {
public:
    enum class AnimType { animSpeed, attackAnimSpeed, castSpeed };

    static void Describe(engine::Type<EChangeCharacterAnimSpeed>& type);
    void DoEvent() override;

private:
    void OnStart() override;

    void Resume() const;

    AnimType animType = AnimType::animSpeed;
    float setToValue = 0;
    float resumeTime = -1; ///< Seconds; without a time above 0 the change stays.
    engine::Ref<Character> character;
};

} // namespace ProjectVQ
