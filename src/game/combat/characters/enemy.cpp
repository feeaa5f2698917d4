/*
 * Carries an enemy from its arrival to its corpse, on top of what `Character` does. `Initial`
 * joins it to the run with its behaviour tree switched off, and `SetStatsWithData` scales its
 * stats by the level's strength and may make it an elite. While it lives, pauses, hits and shield
 * changes drive its tree, animator and effects. `OnDied` stops the fight, pays out once and moves
 * it from the run's `enemies` to `deadEnemies`. `OnUpdate` later dissolves the corpse, unless
 * `Revive` brings the enemy back first; `status` decides which of these steps still act.
 */
#include "game/combat/characters/enemy.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/combat/ai/ai_variable_bool.h"
#include "game/combat/buffs/buff_base.h"
#include "game/combat/characters/elites.h"
#include "game/combat/characters/fighter_rules.h"
#include "game/combat/characters/hero.h"
#include "game/combat/effects/ez_event.h"
#include "game/combat/feedback/camera_controller.h"
#include "game/core/resources/pooling_manager.h"
#include "game/core/tools/collection_extensions.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/dungeon/loot/drop_rate_progress.h"
#include "game/dungeon/loot/item_drop_system.h"
#include "game/ui/hud/hp_bar.h"
#include "game/ui/level_select/act_data.h"

namespace ProjectVQ {

using namespace engine;

namespace {

constexpr char kGlowPower[] = "_GlowPower";
constexpr char kDissolved[] = "_Alpha";

// What each percent of a level's strength multiplies the row's stats by.
constexpr float kHealthFactor = 0.02F;
constexpr float kEliteHealthFactor = 0.04F;
constexpr float kPowerFactor = 0.01F;

constexpr float kBounceTime = 0.2F;
constexpr float kCorpseTime = 5;
constexpr float kDissolveTime = 1;
constexpr float kDeathEffectTime = 10;
constexpr float kBossLootSpread = 5;
constexpr int kTutorialBossID = 105;

float RollPercent()
{
    return Random().Float(0, 100);
}

/// 100 before the first run.
int LevelStrength()
{
    const auto run = DungeonManager::instance;
    return run && run->levelSelectData ? run->levelSelectData->FinalMonsterEnhancePercentage : 100;
}

Ref<Node> PlaceDeathEffect(const Ref<Node>& effect, const Vec3& position)
{
    // An enemy may have no such effect; the empty reference lets the caller test for that.
    if (!effect) {
        return {};
    }
    Node& copy = PoolingManager::instance->GetPoolInstance(effect, true, kDeathEffectTime);
    copy.SetPosition(position);
    return copy;
}

std::shared_ptr<Data::RuneData> TutorialRune()
{
    const auto cell = [](int ability, std::string coordinate, Data::CoordinateData at, float roll) {
        return std::make_shared<Data::AbilityInstance>(Data::AbilityInstance{
            .AbilitySourceID = ability,
            .InstancePersent = roll,
            .Coordinate = std::move(coordinate),
            .CoordinateData = at,
        });
    };
    auto rune = std::make_shared<Data::RuneData>();
    rune->UID = NewGuid();
    rune->RaritySettingID = 3;
    // Each cell holds its place twice, as text and as numbers, so a change to one needs the same
    // change to the other.
    rune->AbilityInstance = {cell(5, "{\"X\":0,\"Y\":0}", {0, 0}, 0.5F), cell(102, "{\"X\":1,\"Y\":0}", {1, 0}, 0.34F)};
    return rune;
}

void DropTutorialLoot(const Vec3& centre)
{
    constexpr float kSpread = 3;
    // Offsets lie along the world's axes, whichever way the boss faces. The rune lands at most 1
    // to the side and 1 to 2 along z, the rest anywhere in a square reaching 3 each way.
    const auto within = [&centre](float sideways, float nearest, float farthest) {
        const float x = Random().Float(-sideways, sideways);
        return centre + Vec3(x, 0, Random().Float(nearest, farthest));
    };
    ItemDropSystem::Instance->DropSpecificRune(within(1, 1, 2), TutorialRune());
    for (int piles = Random().Int(5, 11); piles > 0; --piles) {
        ItemDropSystem::Instance->DropGold(within(kSpread, -kSpread, kSpread));
    }
    for (int runes = Random().Int(1, 4); runes > 0; --runes) {
        DropRateProgress::instance->DropRune(within(kSpread, -kSpread, kSpread), false);
    }
}

} // namespace

ENGINE_REGISTER(Enemy);

void Enemy::Describe(Type<Enemy>& type)
{
    type.Extends<Character>();
    type.Field("isBoss", &Enemy::isBoss);
    type.Field("disappearOnDeath", &Enemy::disappearOnDeath);
    type.Field("canDrop", &Enemy::canDrop);
    type.Field("canAddExp", &Enemy::canAddExp);
    type.Field("canBecomeElite", &Enemy::canBecomeElite);
    type.Field("eliteModiferManager", &Enemy::eliteModiferManager);
    type.Field("eliteColor", &Enemy::eliteColor);
    type.Field("shadow", &Enemy::shadow);
    type.Field("deathFXs", &Enemy::deathFXs);
    type.Field("deathDissolve", &Enemy::deathDissolve);
    type.Field("bleedFX", &Enemy::bleedFX);
    type.Field("deathMeatFX", &Enemy::deathMeatFX);
    type.Field("isShielded", &Enemy::isShielded);
    type.Field("shieldAnimOveride", &Enemy::shieldAnimOveride);
    type.Field("shieldFX", &Enemy::shieldFX);
    type.Field("shieldBreakAnimEvent", &Enemy::shieldBreakAnimEvent);
}

// Appearing

void Enemy::Initial()
{
    // The base goes first because it finds the behaviour tree, which is switched off below.
    Character::Initial();
    shadowSprite = shadow ? shadow->Find<SpriteRenderer>() : nullptr;
    JoinRun();
    SetTreeEnabled(false);
    OnEnemySpawned->Raise(*this);
}

void Enemy::JoinRun()
{
    // Asks again about a frame later until there is a manager. An enemy that is inactive by then
    // is not added and does not ask again; `Revive` adds it in any case.
    if (!DungeonManager::instance) {
        CallAfter(Time::Delta(), [this] { JoinRun(); });
    } else if (GetNode().IsActive()) {
        CollectionExtensions::AddOnce(DungeonManager::instance->enemies, Ref(this));
    }
}

void Enemy::SetStatsWithData()
{
    // The base writes the plain stats of the row, which the factors below then multiply, so it has
    // to run first.
    Character::SetStatsWithData();
    const auto strength = static_cast<float>(LevelStrength());
    const float healthFactor = RollElite() ? kEliteHealthFactor : kHealthFactor;
    // At strength 100 an ordinary enemy has 100 * 0.02 = 2 times its row's health and an elite 4
    // times, while attack and defence stay at 100 * 0.01 = 1 times.
    const StatsField& maxHP = combatUnit->Base(Const::MaxHP).Multiply(strength * healthFactor);
    combatUnit->Base(Const::Attack).Multiply(strength * kPowerFactor);
    combatUnit->Base(Const::Defense).Multiply(strength * kPowerFactor);
    // The base filled the health to the unscaled maximum, so it is filled again from the scaled
    // one.
    combatUnit->Base(Const::HP).Set(maxHP.Value());
}

// More than a question: a successful roll changes the model, the bar and the glow at once. Without
// a run there is no count of finished dungeons to roll with, and the enemy stays ordinary.
bool Enemy::RollElite()
{
    if (!canBecomeElite || !DungeonManager::instance) {
        return false;
    }
    const auto kind = RollEliteKind(Row().Biomass, DungeonManager::instance->doneDungeonTimes);
    if (kind) {
        isElite = true;
        eliteModiferManager->SetToEliteModel(*kind);
        SetMaterialFloat(kGlowPower, 1);
    }
    return kind.has_value();
}

void Enemy::SetDropAndExp(bool drops, bool addsExp)
{
    canDrop = drops;
    canAddExp = addsExp;
}

// Fighting

void Enemy::OnUpdate()
{
    // Until it gets a status nothing runs, not even the base's recovery.
    if (status == Status::none) {
        return;
    }
    Character::OnUpdate();
    ShowWalkingSpeed();
    if (movementType == MovementType::flying) {
        UpdateFlyingShadow();
    }
    // One that died at second 10 starts to go after second 15. The status changes first, so this
    // branch is taken once per death. Bosses stay where they fell.
    if (status == Status::dead && disappearOnDeath && !isBoss && Time::Now() > deathTime + kCorpseTime) {
        status = Status::destroy;
        Dissolve();
    }
}

void Enemy::UpdateFlyingShadow()
{
    constexpr float kProbeRadius = 0.2F;
    const LayerMask ground = LayerMask::Named({"Default", "World"});
    // The probe starts above the enemy and reaches about a metre below its position, so the shadow
    // goes out over a gap or when the ground is farther down.
    ShowFlyingShadow(Physics::SphereCast(Position() + kUp, kProbeRadius, -kUp, 2, ground).has_value());
}

void Enemy::ShowFlyingShadow(bool shown) const
{
    // `StopFighting` and `Revive` call this for every kind of enemy, so the type is tested here;
    // the shadow of one that walks is left alone.
    if (shadow && movementType == MovementType::flying) {
        shadow->SetActive(shown);
    }
}

void Enemy::SetTreeEnabled(bool enabled)
{
    if (behaviorTree) {
        behaviorTree->SetEnabled(enabled);
    }
}

void Enemy::Pause()
{
    if (combatUnit->Base(Const::HP).Value() <= 0) {
        return;
    }
    Character::Pause();
    // Only a tree that is switched on is suspended and remembered, so that `Resume` does not start
    // one that was off before the pause.
    if (behaviorTree && behaviorTree->IsEnabled()) {
        behaviorTree->Suspend();
        m_resuemBehavior = true;
    }
}

void Enemy::Resume()
{
    // The status is tested as well, so a fallen enemy stays still even if its health is above zero
    // again.
    if (combatUnit->Base(Const::HP).Value() <= 0 || IsFallen()) {
        return;
    }
    Character::Resume();
    // Also for one that stands still: it would never attack again otherwise.
    if (std::exchange(m_resuemBehavior, false)) {
        behaviorTree->Resume();
    }
}

void Enemy::OnHurt(int bulletStaggerChance, int bulletBounceRate)
{
    if (status == Status::dead) {
        return;
    }
    const float roll = RollPercent();
    if (isBoss) {
        return;
    }
    if (animator && Staggers(bulletStaggerChance, Row().StaggerRate, roll)) {
        animator->SetTrigger(anim_Hit);
    }
    if (animatorRoot) {
        // A bounce rate of 50 on a jelly rate of 40 gives 0.5 * 0.4, a shake of strength 0.2.
        const float strength = static_cast<float>(bulletBounceRate) / 100 * static_cast<float>(Row().JellyRate) / 100;
        // A shake still under way is stopped and its scale undone; otherwise the next one would
        // start from a distorted model and quick hits would add up.
        Tween::KillAll(*animatorRoot);
        animatorRoot->SetLocalScale(Vec3(1));
        Tween::ShakeScale(*animatorRoot, strength, kBounceTime);
    }
}

void Enemy::OnShieldChanged(int current)
{
    Character::OnShieldChanged(current);
    if (!isShielded) {
        return;
    }
    // -1 stands for no value seen yet, so the first report plays nothing. After a report of 50,
    // one of 30 plays the effect, and one of 0 plays it and breaks the shield.
    if (shieldFX && m_lastShield_AI != -1 && current < m_lastShield_AI) {
        shieldFX->Play();
    }
    m_lastShield_AI = current;
    if (current <= 0) {
        BreakShield();
    }
}

void Enemy::BreakShield()
{
    // Cleared first, so that later shield changes stop at the test in `OnShieldChanged` and the
    // break happens once.
    isShielded = false;
    if (shieldAnimOveride) {
        animator->SetController(shieldAnimOveride);
    }
    DoEvents(shieldBreakAnimEvent);
}

void Enemy::OnKnockBackEnded()
{
    // The dead keep their agent off, as `StopFighting` left it, and stationary enemies do not get
    // theirs switched on here.
    if (combatUnit->GetValue(Const::HP) > 0 && movementType != MovementType::stationary) {
        SetAgentEnabled(true);
    }
}

// Dying

void Enemy::OnDied()
{
    Character::OnDied();
    deathTime = Time::Now();
    StopFighting();
    // `Revive` leaves `hadDied` set, so an enemy that is revived and killed again gives no second
    // reward.
    if (!characterBool->hadDied) {
        GiveRewards();
        characterBool->hadDied = true;
    }
    if (const auto run = DungeonManager::instance) {
        std::erase(run->enemies, Ref(this));
        CollectionExtensions::AddOnce(run->deadEnemies, Ref(this));
    }
    PlayDeath();
    // Raised after the lists have changed, so listeners already find the enemy among the dead.
    OnEnemyDied->Raise(*this);
    RollDeathFlight();
}

void Enemy::StopFighting()
{
    ShowBar(false);
    if (isElite) {
        eliteModifier->DoAllDeathEZEvents();
        if (ClonedStatsBar) {
            ClonedStatsBar->eliteStatsBar->SetActive(false);
        }
    }
    // A stationary enemy keeps its collider and so remains an obstacle after death.
    if (bodyCollider && movementType != MovementType::stationary) {
        bodyCollider->SetEnabled(false);
    }
    ShowFlyingShadow(false);
    AddFillBar.Raise(Row().Biomass, GetNode());
    SetAgentEnabled(false);
    SetTreeEnabled(false);
    Buff::BuffInstanceBase::RemoveTargetAllBuff(combatUnit);
}

void Enemy::ShowBar(bool shown) const
{
    if (ClonedStatsBar && !isBoss) {
        ClonedStatsBar->SetVisible(shown);
    }
}

void Enemy::GiveRewards()
{
    // While this value is not 1, only the boss with the tutorial's id drops anything, and neither
    // the kill count nor the experience grows.
    if (Record().Tutorial() != 1) {
        if (dataSourceID == kTutorialBossID) {
            DropTutorialLoot(Position());
        }
        return;
    }
    // A boss drops whatever its `Biomass` is; others need one above zero, which also goes into the
    // drop.
    if (canDrop && isBoss) {
        ItemDropSystem::Instance->Drop(SourceType::Boss, Position(), kBossLootSpread, 1);
    } else if (canDrop && Row().Biomass > 0) {
        ItemDropSystem::Instance->Drop(SourceType::Enemy, Position(), 0, Row().Biomass);
    }
    ++DungeonManager::instance->dungeonFormation.enemyKill;
    if (canAddExp) {
        AddHeroExperience();
    }
}

void Enemy::AddHeroExperience()
{
    if (!Hero::Instance) {
        return;
    }
    const DungeonManager& run = *DungeonManager::instance;
    const int bonus = run.levelSelectData && run.actData ? run.actData->expBonus : 0;
    const int learning = Hero::Instance->GetValueFromCombatUnit(Const::FasterLearning);
    Hero::Instance->AddExperience(KillExperience(Row().Biomass, LevelStrength(), bonus, learning));
}

void Enemy::PlayDeath()
{
    constexpr float kAboveFloor = 0.01F;
    // This also stops running colour tweens, which would otherwise write over the black.
    SetEmissionColor(kBlack);
    SetTintColor(kBlack);
    SetMaterialFloat(kGlowPower, 0);
    if (!deathFXs.empty()) {
        PlaceDeathEffect(deathFXs[Random().Int(0, Count(deathFXs))], Position() + kUp * kAboveFloor);
    }
    if (animator) {
        // The killing hit may have left this trigger pending, and it could pull the animator out
        // of the death state.
        animator->ResetTrigger(anim_Hit);
        animator->Play(anim_Die);
    }
}

void Enemy::RollDeathFlight()
{
    constexpr float kBurstsAbove = 90;
    constexpr float kFliesAbove = 40;
    // The second roll is a fresh one: 10% burst, 60% of the other 90%, or 54%, take the milder
    // flight, and 36% just drop. As `DeathFlying` moves only half of those it gets, about 32%
    // really fly.
    if (RollPercent() > kBurstsAbove) {
        if (CameraController::instance) {
            CameraController::instance->ShakeCam();
        }
        PlaceDeathEffect(deathMeatFX, Position());
        DeathFlying(6, 9);
    } else if (RollPercent() > kFliesAbove) {
        DeathFlying(4, 6);
    }
}

void Enemy::DeathFlying(float minFlyDistance, float maxFlyDistance)
{
    if (const Ref<Node> blood = PlaceDeathEffect(bleedFX, Position())) {
        // Attached to the enemy so that the blood travels along if the body is thrown.
        blood->SetParent(GetNode());
    }
    if (RollPercent() < 50) {
        const Vec3 end = Position() - GetNode().Forward() * Random().Float(minFlyDistance, maxFlyDistance);
        // A wall stops it, or it would lie in the void beyond.
        Tween::Move(GetNode(), Navigation::Raycast(Position(), end).value_or(end), Random().Float(0.5F, 1));
    }
}

void Enemy::Dissolve()
{
    if (const auto run = DungeonManager::instance) {
        // Both lists let go of it before the roll below, so a corpse that stays lying no longer
        // counts for the run either.
        run->RemoveDeadEnemy(this);
        std::erase(run->enemies, Ref(this));
    }
    SetEnabled(false);
    SetTreeEnabled(false);
    const bool staysLying = RollPercent() <= 50;
    if (staysLying) {
        return;
    }
    if (deathDissolve) {
        // The material is swapped before the tweens start, because they read and write the
        // dissolve value on whatever the renderers carry by then.
        SetMaterials(*deathDissolve);
    }
    Tween::Property(*this, &Enemy::ShadowAlphaFloatGetter, &Enemy::ShadowAlphaFloatSetter, 0, kDissolveTime);
    // Runs as long as the shadow's fade, so the node is destroyed when both are through.
    Tween::Property(*this, &Enemy::MaterialPropertyFloatGetter, &Enemy::MaterialPropertyFloatSetter, 1, kDissolveTime)
        .OnComplete([this] { GetNode().Destroy(); });
}

void Enemy::Revive()
{
    Character::Revive();
    // Leaving `dead` also keeps `OnUpdate` from dissolving the revived enemy.
    status = Status::alert;
    ShowBar(true);
    ShowFlyingShadow(true);
    animator->Play(anim_Revive);
    SetMaterialColor(tintColor, kWhite);
    bodyCollider->SetEnabled(true);
    if (const auto run = DungeonManager::instance) {
        CollectionExtensions::AddOnce(run->enemies, Ref(this));
        std::erase(run->deadEnemies, Ref(this));
    }
    // Health is filled before the tree starts, so that its tasks do not begin with an enemy at
    // zero; `Pause` and `Resume` ignore such a one too.
    combatUnit->Base(Const::HP).Set(combatUnit->Base(Const::MaxHP).Value());
    SetAgentEnabled(true);
    SetTreeEnabled(true);
}

// Looks

void Enemy::SetEmissionColor(const Color& c)
{
    constexpr float kIntensity = 4;
    // Tweens may run on the enemy itself or on its materials, and any left over would replace the
    // new colour on its next step.
    Tween::KillAll(*this);
    for (const Ref<Visual>& renderer : renderers) {
        Tween::KillAll(*renderer->OwnMaterial());
    }
    SetCurEmissiveColor(c * kIntensity);
}

void Enemy::SetMaterials(const Material& newMaterial)
{
    // The renderers get a copy, so dissolving this corpse leaves the shared template as it is.
    const auto copy = newMaterial.Clone();
    for (const Ref<Visual>& renderer : renderers) {
        renderer->SetMaterial(copy);
    }
}

void Enemy::SetMaterialFloat(std::string_view property, float value)
{
    for (const Ref<Visual>& renderer : renderers) {
        renderer->OwnMaterial()->SetFloat(property, value);
    }
}

void Enemy::MaterialPropertyFloatSetter(float f)
{
    SetMaterialFloat(kDissolved, f);
}

float Enemy::MaterialPropertyFloatGetter() const
{
    // The setter gives all renderers the same value, so the first speaks for the rest. Without
    // renderers the tween starts from 0 and still reaches its end, where the node is destroyed.
    return renderers.empty() ? 0 : renderers.front()->GetMaterial().GetFloat(kDissolved);
}

void Enemy::ShadowAlphaFloatSetter(float f)
{
    if (shadowSprite) {
        shadowSprite->SetColor(kBlack.WithAlpha(f));
    }
}

float Enemy::ShadowAlphaFloatGetter() const
{
    return shadowSprite ? shadowSprite->GetColor().a : 0;
}

} // namespace ProjectVQ
