/*
 * Runs a projectile from launch to its return to the pool. The owner and aim must be set before
 * InitBullet, which resets the last flight, arms the projectile and prepares its end conditions
 * from the owner's stats. Each physics step then places it and tests those conditions. The first
 * one met leads to DoEndBullet, which disarms it and schedules DoKillBullet. The flags
 * startUpdateBullet and died decide whether a step advances the flight or holds the body still.
 */
#include "game/combat/projectiles/bullet_base.h"

#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particle_system.h"
#include "engine/scene/layers.h"
#include "game/combat/characters/character.h"
#include "game/combat/hits/damage_rules.h"
#include "game/combat/projectiles/bullet_manager.h"
#include "game/core/data/combat_tables.h"
#include "game/core/resources/pooling_manager.h"

using namespace engine;

namespace ProjectVQ::Bullet {
namespace {

// How long an ended projectile stays in the scene before it is returned or destroyed.
constexpr float kFadeSeconds = 2;
constexpr float kTouchTolerance = 0.1F;

/// A projectile without an owner counts every stat as 0.
const CombatUnit& StatsOf(Ref<Character> owner)
{
    // Static, because a reference to it is returned and must stay valid after the call.
    static const CombatUnit kNobody({});
    return owner && owner->GetCombatUnit() ? *owner->GetCombatUnit() : kNobody;
}

float LifeTimeOfRow(std::string_view name, const CombatUnit& stats)
{
    const Data::BulletData* row = DamageRules::FindBulletData(name);
    if (!row) {
        Log::Error("A projectile takes its lifetime from the bullet row {}, which does not exist", name);
        // A lifetime of 0 ends the projectile on its second step, since the first still tests a
        // time of 0, instead of letting it fly on.
        return 0;
    }
    return DamageRules::EvaluateFormula(row->LifeTimeMutliplier, stats);
}

} // namespace

ENGINE_REGISTER(BulletBase);

void EndCondition::Describe(Type<EndCondition>& type)
{
    type.MainField("endConditionType", &EndCondition::endConditionType);
    type.Field("endConditionParameter", &EndCondition::endConditionParameter);
    type.Field("endConditionString", &EndCondition::endConditionString);
}

void BulletBase::Describe(Type<BulletBase>& type)
{
    type.Field("rb", &BulletBase::rb);
    type.Field("hitCollider", &BulletBase::hitCollider);
    type.Field("followSpawner", &BulletBase::followSpawner);
    type.Field("onOff_GameObjects", &BulletBase::onOff_GameObjects);
    type.Field("onOff_ParticleSystems", &BulletBase::onOff_ParticleSystems);
    type.Field("endConditions", &BulletBase::endConditions);
    type.Field("startEZEvents", &BulletBase::startEZEvents);
    type.Field("endEZEvents", &BulletBase::endEZEvents);
    type.Field("killEZEvents", &BulletBase::killEZEvents);
    type.Action("DoEndBullet", &BulletBase::DoEndBullet);
    type.Action("DoKillBullet", &BulletBase::DoKillBullet);
}

void BulletBase::SetOwner(Ref<Character> character)
{
    Owner = character;
    // Read at this moment only; when the character later picks another target, the projectile
    // keeps this one.
    Target = character ? character->target : nullptr;
}

void BulletBase::LookAtPoint(Node& spawnTransform, const Vec3& point)
{
    spawnerTrans = spawnTransform;
    // The axes are stored as they are now, so a spawner that turns later does not change the
    // direction of ShiftSideways.
    spawnAxisX = spawnTransform.Right();
    spawnAxisY = spawnTransform.Up();
    spawnAxisZ = spawnTransform.Forward();
    lookAtPoint = point;
}

void BulletBase::InitBullet()
{
    CancelCall(m_pendingReturn); // Something else may have returned it early.
    startUpdateBullet = died = false;
    flyingPosition = specialPosition = {};
    totalTime = totalDis = 0;
    totalHit = tempForBaseStats = 0;

    Node& node = GetNode();
    // Before it is armed: under the hidden parent of its last flight its particles would not start.
    node.SetParent(followSpawner ? spawnerTrans : Ref(BulletContainer::Instance->GetNode()));
    SetArmed(true);
    if (!rb) {
        rb = node.FindInChildren<RigidBody>();
    }
    // Clears speed left from the last flight. It comes before the start steps, so that a velocity
    // they give is not wiped out here.
    HoldBody();
    DoEvents(startEZEvents);

    // Read after the start steps, so that a projectile they move or turn begins its flight from
    // there.
    initRotationEuler = node.Euler();
    initPosition = lastPoint = node.Position();
    m_activeConditions.clear();
    for (const EndCondition& condition : endConditions) {
        // Prepare works on a copy because it scales the parameter. Scaling the configured value
        // would add up over reuses: 2 seconds with a factor of 1.5 would become 3, then 4.5.
        m_activeConditions.push_back(Prepare(condition));
    }
    startUpdateBullet = true;
}

void BulletBase::CopyFlight(const BulletBase& source)
{
    // Call this after InitBullet, which would reset the copied time and distance. The end
    // conditions are not copied and must be this projectile's own.
    spawnerTrans = source.spawnerTrans;
    spawnAxisX = source.spawnAxisX;
    spawnAxisY = source.spawnAxisY;
    spawnAxisZ = source.spawnAxisZ;
    lookAtPoint = source.lookAtPoint;
    startUpdateBullet = source.startUpdateBullet;
    initRotationEuler = source.initRotationEuler;
    lastPoint = source.lastPoint;
    initPosition = source.initPosition;
    flyingPosition = source.flyingPosition;
    specialPosition = source.specialPosition;
    totalTime = source.totalTime;
    totalDis = source.totalDis;
    // Touches are not inherited: the copy counts its own from 0, while time and distance continue.
    totalHit = tempForBaseStats = 0;
}

void BulletBase::ShiftSideways(float metres)
{
    initPosition += spawnAxisX * metres;
    // Shifted along with the start, so that the sideways step is not taken for distance flown.
    lastPoint += spawnAxisX * metres;
}

EndCondition BulletBase::Prepare(EndCondition condition) const
{
    const CombatUnit& stats = StatsOf(Owner);
    auto& [type, parameter, name] = condition;
    if (type == EndConditionType::bulletData_LifeTime) {
        // The type becomes lifeTime so that the next test applies too: a row value of 4 seconds
        // with a factor of 1.5 gives 6.
        type = EndConditionType::lifeTime;
        parameter = LifeTimeOfRow(name, stats);
    }
    if (type == EndConditionType::lifeTime) {
        parameter *= DamageRules::LifeTimeFactor(stats);
    } else if (type == EndConditionType::baseStats) {
        // The configured number is replaced by the owner's value of the named stat, which Advance
        // then uses as a chance.
        parameter = static_cast<float>(stats.GetValue(name));
    }
    return condition;
}

void BulletBase::SetArmed(bool armed) const
{
    if (hitCollider) {
        hitCollider->SetEnabled(armed);
    }
    for (const Ref<Node>& part : onOff_GameObjects) {
        part->SetActive(armed);
    }
    for (const Ref<ParticleSystem>& particles : onOff_ParticleSystems) {
        armed ? particles->Play() : particles->Stop();
    }
}

void BulletBase::HoldBody() const
{
    if (rb) {
        rb->SetVelocity({});
        rb->SetAngularVelocity({});
    }
}

void BulletBase::OnPhysicsStep()
{
    if (startUpdateBullet && !died) {
        Progress();
    } else {
        HoldBody();
    }
}

void BulletBase::OnTriggerEnter(Collider& other)
{
    const Ref<Character> fighter = other.GetNode().Find<Character>();
    // Without an owner nobody is a foe, and only touches of the World layer count.
    const bool isFoe = fighter && Owner && fighter->GetSource()->Camp != Owner->GetSource()->Camp;
    if (isFoe || other.GetNode().Layer() == LayerNamed("World")) {
        // Counts entries and not distinct targets, so a fighter who leaves and enters again counts
        // twice.
        ++totalHit;
    }
}

void BulletBase::Progress()
{
    CalculateTrack();
    // This flight stays at its start, or sits on the spawner when followSpawner is set.
    GetNode().SetPosition(initPosition);
    EndBullet();
}

void BulletBase::CalculateTrack()
{
    if (followSpawner && IsSpawnerActive()) {
        initPosition = spawnerTrans->Position();
    }
}

void BulletBase::EndBullet()
{
    if (std::ranges::any_of(m_activeConditions, [this](const EndCondition& condition) { return Advance(condition); })) {
        DoEndBullet();
    }
}

bool BulletBase::Advance(const EndCondition& condition)
{
    const float parameter = condition.endConditionParameter;
    switch (condition.endConditionType) {
    case EndConditionType::triggerCount:
        // The count is whole and the limit a float, hence the tolerance. With a limit of 3, two
        // touches leave 1 and it flies on; the third leaves 0 and ends it.
        return parameter - static_cast<float>(totalHit) <= kTouchTolerance;
    case EndConditionType::lifeTime:
    case EndConditionType::bulletData_LifeTime:
        // Tests the time before this step was added. With a limit of 1 and steps of 0.5 the values
        // tested are 0, 0.5, 1 and 1.5, so the fourth step ends it.
        return std::exchange(totalTime, totalTime + Time::Delta()) > parameter;
    case EndConditionType::onArrival: {
        // Distance is summed step by step, so a curved path counts by its length. As with time,
        // the sum before this step is tested.
        const float stride = Distance(std::exchange(lastPoint, FlightPosition()), FlightPosition());
        return std::exchange(totalDis, totalDis + stride) > parameter;
    }
    case EndConditionType::characterDead:
        return !Owner || Owner->GetStatus() == Character::Status::dead;
    case EndConditionType::baseStats:
        // Rolls only when touches were added since the last test, and once however many there
        // were. With a stat of 30, a roll of 45 ends the flight and a roll of 20 lets it go on.
        return std::exchange(tempForBaseStats, totalHit) != totalHit &&
               parameter < static_cast<float>(Random().Int(0, 100));
    }
    return false;
}

void BulletBase::DoEndBullet()
{
    // Later calls during the fade neither repeat the end steps nor schedule a second return.
    if (std::exchange(died, true)) {
        return;
    }
    DoEvents(endEZEvents);
    if (died) { // Unless those steps returned it to the pool and fired it anew.
        SetArmed(false);
        // The delay lets particles already in the air die out, while died keeps the body still.
        m_pendingReturn = CallAfter(kFadeSeconds, [this] { DoKillBullet(); });
    }
}

void BulletBase::DoKillBullet()
{
    // insObj is what the pool needs to take the projectile back; one without it is destroyed
    // instead.
    if (insObj) {
        PoolingManager::instance->BackToPool(GetNode(), insObj);
    } else {
        GetNode().Destroy();
    }
}

} // namespace ProjectVQ::Bullet
