/*
 * Carries out the steps of attacks and spells: blows in a box, shots, a ring of knives, summoned
 * enemies, revivals and changes of animation speed. Each Describe lists the fields that content
 * fills in, and DoEvent does the work when the step is fired. The ring differs: it is built in
 * OnStart and turned in OnUpdate. The shooting steps share ShootingStep, which finds the owner of
 * the shots and keeps it, while BulletManager makes the shots themselves.
 */
#include "game/combat/effects/steps/combat_steps.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/debug_shapes.h"
#include "engine/render/particle_system.h"
#include "game/combat/ai/ai_variable_bool.h"
#include "game/combat/characters/character_ultility.h"
#include "game/combat/characters/hero.h"
#include "game/combat/hits/hit_box.h"
#include "game/combat/items/weapon.h"
#include "game/combat/projectiles/bullet_base.h"
#include "game/combat/projectiles/bullet_manager.h"
#include "game/core/tools/general_coroutine_runner.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/dungeon/layout/dungeon_generator.h"
#include "game/ui/hud/buff_bar_view.h"

namespace ProjectVQ {
namespace {

using namespace engine;

constexpr float kInnermostKnife = 0.5F;   ///< Metres.
constexpr float kSpinPerAttackSpeed = -5; ///< Degrees a second.
constexpr float kAboveGround = 0.02F;     ///< Metres.
/// How a damage point's box shows among the debug shapes: long enough to be seen in a picture.
constexpr Color kReachColor{1, 0, 0, 0.4F};
constexpr float kReachSeconds = 0.4F;

void PlayIfSet(const Ref<ParticleSystem>& particles)
{
    if (particles) {
        particles->Play();
    }
}

} // namespace

ENGINE_REGISTER(EDamagePoint);

void EDamagePoint::Describe(Type<EDamagePoint>& type)
{
    type.Extends<EZEvent>();
    type.Field("hitBox", &EDamagePoint::hitBox);
    type.Field("size", &EDamagePoint::size);
    type.Field("pfx", &EDamagePoint::pfx);
    type.Field("hitCount", &EDamagePoint::hitCount);
    type.Field("owner", &EDamagePoint::m_owner);
}

void EDamagePoint::DoEvent()
{
    PlayIfSet(pfx);
    // Drawn with the same centre, size and rotation as the query in FindOtherCharacters, so the
    // picture shows the true reach.
    DebugShapes::Box(GetNode().Position(), size, GetNode().Rotation(), kReachColor, kReachSeconds);
    FindOtherCharacters();
    // A blow may set off steps that fire this one again, which would refill the list under the loop.
    const std::vector<Ref<Character>> victims = _otherCharacters;
    for (const Ref<Character>& victim : victims) {
        hitBox->DealDamageToTarget(victim);
        // Only a hitCount of 1 limits the blow, to whichever victim the query found first; with
        // other values everyone in the list is struck.
        if (hitCount == 1) {
            break;
        }
    }
}

// Rebuilds the list from the colliders now in the box. Colliders without a character and the owner
// are left out.
void EDamagePoint::FindOtherCharacters()
{
    _otherCharacters.clear();
    for (const Ref<Collider>& collider : Physics::OverlapBox(GetNode().Position(), size, GetNode().Rotation())) {
        const Ref<Character> other = collider->GetNode().Find<Character>();
        // A character with several colliders in the box turns up several times; listed twice, it
        // would take the damage twice.
        if (other && other != m_owner && std::ranges::find(_otherCharacters, other) == _otherCharacters.end()) {
            _otherCharacters.push_back(other);
        }
    }
}

void ShootingStep::Describe(Type<ShootingStep>& type)
{
    type.Extends<EZEvent>();
    type.Field("weapon", &ShootingStep::weapon);
    type.Field("bullet", &ShootingStep::bullet);
    type.Field("character", &ShootingStep::character);
}

// The weapon's hero comes first, then the character that the step sits under, then the current
// hero. The result can still be none.
Ref<Character> ShootingStep::FindOwner() const
{
    if (weapon) {
        return weapon->hero;
    }
    const Ref<Character> bearer = GetNode().FindInParents<Character>();
    return bearer ? bearer : Ref<Character>(Hero::Instance);
}

// A character set by content wins over the search. A found owner is kept for later shots, while a
// failed search is tried again at the next call.
Ref<Character> ShootingStep::Owner()
{
    if (!character) {
        character = FindOwner();
    }
    return character;
}

ENGINE_REGISTER(ESpawnBullet);

void ESpawnBullet::Describe(Type<ESpawnBullet>& type)
{
    type.Extends<ShootingStep>();
    type.Field("firePointsOnly", &ESpawnBullet::firePointsOnly);
    type.Field("bulletOwner", &ESpawnBullet::bulletOwner);
    type.Field("firePoints", &ESpawnBullet::firePoints);
    type.Field("followCharacter", &ESpawnBullet::followCharacter);
    type.Field("spawnByStatsCount", &ESpawnBullet::spawnByStatsCount);
    type.Field("minusWhenSpawn", &ESpawnBullet::minusWhenSpawn);
}

void ESpawnBullet::DoEvent()
{
    // An empty list normally means a shot from the step's own node; firePointsOnly turns that off.
    if (firePoints.empty() && firePointsOnly) {
        return;
    }
    for (const Ref<Node>& firePoint : TargetsOrSelf(firePoints)) {
        SpawnAt(*firePoint);
    }
}

// Fires from the step's node and then moves the shot to the position. Unlike SpawnAt it spends no
// stat, sets no rotation and does not add the shot to the owner's myChildObjects.
void ESpawnBullet::SpawnBulletWithVector3(const Vec3& position)
{
    if (BulletContainer::Instance) {
        Node& shot = Bullet::BulletManager::Instantiate(bullet, Owner(), GetNode());
        shot.SetParent(followCharacter ? GetNode() : BulletContainer::Instance->GetNode());
        shot.SetPosition(position);
    }
}

Ref<Character> ESpawnBullet::FindOwner() const
{
    // A weapon outranks the bullet's owner, so bulletOwner counts only for a step without one.
    return bulletOwner && !weapon ? bulletOwner->Owner : ShootingStep::FindOwner();
}

void ESpawnBullet::SpawnAt(Node& firePoint)
{
    const Ref<Character> owner = Owner();
    if (!BulletContainer::Instance || !owner) {
        return;
    }
    if (!spawnByStatsCount.empty()) {
        // Checked for each fire point, not once for the volley; at 0 or below this shot is dropped
        // before anything is created.
        if (owner->GetValueFromCombatUnit(spawnByStatsCount) <= 0) {
            return;
        }
        if (minusWhenSpawn) {
            BuffBarView::instance->DoTempStats(spawnByStatsCount, -1);
        }
    }
    Node& shot = Bullet::BulletManager::Instantiate(bullet, owner, firePoint);
    owner->myChildObjects.emplace_back(shot);
    // A following shot hangs on the step's node and moves with it; the others go under the shared
    // container.
    shot.SetParent(followCharacter ? GetNode() : BulletContainer::Instance->GetNode());
    // Position and rotation are set after the parent, so that the shot starts exactly at the fire
    // point whichever parent it was given.
    shot.SetPosition(firePoint.Position());
    shot.SetRotation(firePoint.Rotation());
}

ENGINE_REGISTER(ESpawnBulletFlower);

void ESpawnBulletFlower::Describe(Type<ESpawnBulletFlower>& type)
{
    type.Extends<ShootingStep>();
    type.Field("useCharacterStats", &ESpawnBulletFlower::useCharacterStats);
    type.Field("characterStats", &ESpawnBulletFlower::characterStats);
    type.Field("spawnCount", &ESpawnBulletFlower::spawnCount);
    type.Field("spreadAngle", &ESpawnBulletFlower::spreadAngle);
}

void ESpawnBulletFlower::DoEvent()
{
    // The stat is the current hero's, even when the shots belong to another owner.
    const int count = useCharacterStats ? Hero::Instance->GetValueFromCombatUnit(characterStats) : spawnCount;
    GetNode().SetLocalRotation({});
    for (int shot = 0; shot < count; ++shot) {
        // The step's own node is turned to aim each shot, always from zero and not from the last
        // angle. With 4 shots and a spreadAngle of 10 the yaws are -20, -10, 0 and 10; with 3 they
        // are -15, -5 and 5, as the half is kept.
        GetNode().SetLocalRotation(Yaw(spreadAngle * (static_cast<float>(shot) - static_cast<float>(count) / 2)));
        Bullet::BulletManager::Instantiate(bullet, Owner(), GetNode()).SetParent(BulletContainer::Instance->GetNode());
    }
}

ENGINE_REGISTER(EFanofKnives);

void EFanofKnives::Describe(Type<EFanofKnives>& type)
{
    type.Extends<EZEvent>();
    type.Field("character", &EFanofKnives::character);
    type.Field("baseRotSpeedb", &EFanofKnives::baseRotSpeedb);
    type.Field("knife", &EFanofKnives::knife);
    type.Field("knifeZoffset", &EFanofKnives::knifeZoffset);
    type.Field("CharacterStatsKey", &EFanofKnives::CharacterStatsKey);
}

// The stat is read once, so a later change of it adds or removes no knives. This needs a current
// hero when the step starts.
void EFanofKnives::OnStart()
{
    const int count = Hero::Instance->GetValueFromCombatUnit(CharacterStatsKey);
    for (int place = 0; place < count; ++place) {
        // Spreads the knives evenly: 4 of them stand at 0, 90, 180 and 270 degrees. A count of 0
        // skips the loop, so it never divides by zero.
        const float degrees = static_cast<float>(place) * 360 / static_cast<float>(count);
        Node& copy = *knives.emplace_back(knife->Copy({.parent = GetNode(), .rotation = Yaw(degrees)}));
        // A knife without this interface is still placed, just without an owner.
        if (const Ref<IOwnerSettable> settable = copy.Find<IOwnerSettable>()) {
            settable->SetOwner(character);
        }
        Node& blade = copy.Child(0);
        const Vec3 authored = blade.LocalPosition();
        blade.SetLocalPosition(
            {authored.x, authored.y, authored.x + knifeZoffset * static_cast<float>(count) + kInnermostKnife});
    }
}

void EFanofKnives::OnUpdate()
{
    if (const std::shared_ptr<CombatUnit> stats = UnitOf(Hero::Instance)) {
        // Worked out afresh each frame, so a change of attack speed shows at once. A base of -100
        // with an attack speed of 4 gives -120 degrees a second.
        const float rate =
            baseRotSpeedb + kSpinPerAttackSpeed * static_cast<float>(stats->GetValue(Const::AttackSpeed));
        GetNode().SetRotation(Yaw(rate * Time::Delta()) * GetNode().Rotation());
    }
}

ENGINE_REGISTER(ESpawnEnemy);

void ESpawnEnemy::Describe(Type<ESpawnEnemy>& type)
{
    type.Extends<EZEvent>();
    type.Field("spawnCount", &ESpawnEnemy::spawnCount);
    type.Field("enemy", &ESpawnEnemy::enemy);
    type.Field("radius", &ESpawnEnemy::radius);
}

void ESpawnEnemy::DoEvent()
{
    for (int left = spawnCount; left > 0 && BulletContainer::Instance; --left) {
        Vec3 spot;
        // A failed search uses up its turn: with a spawnCount of 5 and two failures, 3 enemies
        // appear.
        if (!CharacterUltility::RandomPoint(GetNode().Position(), radius, kAllAreas, spot)) {
            continue;
        }
        const Ref<Node> container = DungeonManager::instance->dungeonGenerator->GetDungeonEnemyContainer();
        Character& spawned = *Spawn(enemy, {.parent = container, .position = spot});
        GameManager::Instance().Initial(spawned);
        spawned.SetStatsWithData();
        spawned.agent->Warp(spot);
    }
}

ENGINE_REGISTER(EReviveTarget);

void EReviveTarget::Describe(Type<EReviveTarget>& type)
{
    type.Extends<EZEvent>();
    type.Field("character", &EReviveTarget::character);
    type.Field("castPfx", &EReviveTarget::castPfx);
    type.Field("targetCastPfx", &EReviveTarget::targetCastPfx);
    type.Field("delayTime", &EReviveTarget::delayTime);
}

void EReviveTarget::DoEvent()
{
    PlayIfSet(castPfx);
    const Ref<Character> fallen = character->actionCharacter;
    // The cast effect has already played by now, even if there is no one to revive.
    if (!fallen || fallen->GetStatus() != Character::Status::dead) {
        return;
    }
    targetCastPfx->GetNode().SetPosition(fallen->Position() + kAboveGround * kUp);
    targetCastPfx->Play();
    // Changed at once, not after the delay, so that a second revival fired meanwhile finds the
    // ally no longer dead and returns.
    fallen->ChangeStatus(Character::Status::revive);
    // Not the healer's own call: a healer struck down meanwhile would leave the ally neither dead nor alive.
    DrommelGameCore::Static::GeneralCoroutineRunner::Instance().CallAfter(
        delayTime, IfAlive(*fallen, [fallen] { fallen->Revive(); }));
}

ENGINE_REGISTER(EChangeCharacterAnimSpeed);

void EChangeCharacterAnimSpeed::Describe(Type<EChangeCharacterAnimSpeed>& type)
{
    type.Extends<EZEvent>();
    type.Field("animType", &EChangeCharacterAnimSpeed::animType);
    type.Field("setToValue", &EChangeCharacterAnimSpeed::setToValue);
    type.Field("resumeTime", &EChangeCharacterAnimSpeed::resumeTime);
}

void EChangeCharacterAnimSpeed::DoEvent()
{
    // Indexed by the number of animType, so the order here has to match that of the enum.
    constexpr const char* kParameters[] = {Character::anim_animSpeed, Character::anim_attackAnimSpeed,
                                           Character::anim_CastSpeed};
    character->characterBool->isHittingEnemy = true;
    if (animType == AnimType::attackAnimSpeed) {
        character->characterBool->isCriticalAttacking = true;
    }
    character->animator->SetFloat(At(kParameters, static_cast<int>(animType)), setToValue);
    // With a resumeTime of 0 or less no Resume is scheduled, and the new speed stays.
    if (resumeTime > 0) {
        CallAfter(resumeTime, [this] { Resume(); });
    }
}

// DoEvent uses this character unchecked, so the step must sit under one and must have started
// before it is fired.
void EChangeCharacterAnimSpeed::OnStart()
{
    character = GetNode().FindInParents<Character>();
}

// Resets all three speeds, whichever one was changed. The attack speed is left to the character to
// set, while the other two go back to 1.
void EChangeCharacterAnimSpeed::Resume() const
{
    character->characterBool->isHittingEnemy = false;
    character->animator->SetFloat(Character::anim_animSpeed, 1);
    character->SetAttackAnimationSpeed();
    character->animator->SetFloat(Character::anim_CastSpeed, 1);
}

} // namespace ProjectVQ
