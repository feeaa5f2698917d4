#pragma once

#include "game/combat/characters/owner_settable.h"
#include "game/combat/effects/ez_event.h"

namespace engine {
class ParticleSystem;
class RigidBody;
} // namespace engine

namespace ProjectVQ {
class SpellMechanicModifier;
}

namespace ProjectVQ::Bullet {

enum class EndConditionType {
    triggerCount,        ///< After so many touches.
    lifeTime,            ///< After so many seconds.
    onArrival,           ///< After so many metres.
    bulletData_LifeTime, ///< After the seconds that the named row gives.
    characterDead,       ///< With its owner.
    baseStats,           ///< At a touch, unless the owner's named stat, a percentage, lets it go on.
};

struct EndCondition {
    static void Describe(engine::Type<EndCondition>& type);

    EndConditionType endConditionType = EndConditionType::triggerCount;
    float endConditionParameter = 1;
    std::string endConditionString = "Default";
};

/// Where a projectile is headed.
enum class BulletFlyingTrack { SpawnPointForward, Target, TargetInitPosition };

/// A projectile, which a hit box beside it makes hurt. It moves once a physics step until an end condition holds, and
/// goes back to the pool when its trail has had time to fade. This base kind stays put, or rides with its spawner.
class BulletBase : public engine::Component, public IOwnerSettable {
public:
    static void Describe(engine::Type<BulletBase>& type);

    /// Also takes over the owner's target.
    void SetOwner(engine::Ref<Character> character) override;
    /// Remembers from where it is fired, and how that point is turned.
    void LookAtPoint(engine::Node& spawnTransform, const engine::Vec3& point);
    /// Starts a flight from where it is.
    virtual void InitBullet();
    /// Ends the flight, once.
    void DoEndBullet();
    /// Back to the pool; one that came from none is destroyed.
    void DoKillBullet();

    /// Takes over the flight of the projectile that it doubles. Its touches count afresh.
    virtual void CopyFlight(const BulletBase& source);
    /// Moves the line that it flies on sideways, along the right of where it was fired from.
    void ShiftSideways(float metres);

    void FollowSpawner(bool follow) { followSpawner = follow; }
    const engine::Vec3& GetSpawnAxisX() const { return spawnAxisX; }
    const engine::Vec3& GetSpawnAxisY() const { return spawnAxisY; }
    const engine::Vec3& GetSpawnAxisZ() const { return spawnAxisZ; }
    bool StartUpdateBullet() const { return startUpdateBullet; }

    engine::Ref<Character> Owner;
    engine::Ref<Character> Target;
    engine::Ref<engine::Node> insObj; ///< The template to whose pool it returns.
    bool died = false;
    bool cloned = false; ///< It has been doubled, or is a double.

protected:
    /// One physics step.
    virtual void Progress();
    virtual void CalculateTrack();
    virtual void Flying() {}
    /// Ends it if it is time to.
    virtual void EndBullet();

    /// Whether the condition holds. It also counts this step's time or distance toward it.
    bool Advance(const EndCondition& condition);
    engine::Vec3 FlightPosition() const { return initPosition + flyingPosition; }
    bool IsSpawnerActive() const { return spawnerTrans && spawnerTrans->IsActive(); }

    std::vector<EndCondition> m_activeConditions; ///< `endConditions` with the owner's stats worked in.
    engine::Ref<engine::Node> spawnerTrans;
    engine::Vec3 spawnAxisX{};
    engine::Vec3 spawnAxisY{};
    engine::Vec3 spawnAxisZ{};
    engine::Vec3 initPosition{};    ///< Where it started; it moves with a followed spawner.
    engine::Vec3 flyingPosition{};  ///< The way flown from there.
    engine::Vec3 specialPosition{}; ///< Where a kind that works out its own point has put it.
    int totalHit = 0;

private:
    void OnPhysicsStep() override;
    void OnTriggerEnter(engine::Collider& other) override;

    EndCondition Prepare(EndCondition condition) const;
    void SetArmed(bool armed) const;
    void HoldBody() const;

    engine::Ref<engine::RigidBody> rb;
    engine::Ref<engine::Collider> hitCollider;
    bool followSpawner = false;
    std::vector<engine::Ref<engine::Node>> onOff_GameObjects; ///< Shown only in flight.
    std::vector<engine::Ref<engine::ParticleSystem>> onOff_ParticleSystems;
    std::vector<EndCondition> endConditions;
    EZEventList startEZEvents;
    EZEventList endEZEvents;
    EZEventList killEZEvents;                            ///< Nothing runs these yet.
    engine::Ref<SpellMechanicModifier> mechanicModifier; ///< Nothing sets this yet.

    bool startUpdateBullet = false;
    engine::Vec3 lookAtPoint{};
    engine::Vec3 initRotationEuler{};
    engine::Vec3 lastPoint{}; ///< Up to where the distance is counted.
    float totalTime = 0;
    float totalDis = 0;
    int tempForBaseStats = 0; ///< The touches that have had their roll.
    engine::CallId m_pendingReturn = engine::CallId::None;
};

/// A projectile's spin. No kind uses it yet.
struct BulletRotate {
    struct RotateAngle {
        bool enable = false;
        float timePerAngle = 0;
        float angle = 0;
        float currentTime = 0;
        int rotateCount = 0;
    };

    bool rotate = false;
    RotateAngle rotateX;
    RotateAngle rotateY;
    RotateAngle rotateZ;
};

/// How a projectile shrinks away. No kind uses it yet.
struct BulletEndEvent {
    bool scaleAtEnd = false;
    float minScale = 0;
    float time = 0;
    engine::Ref<engine::Node> endPFX;
    EZEventList endAnimEvents;
};

} // namespace ProjectVQ::Bullet
