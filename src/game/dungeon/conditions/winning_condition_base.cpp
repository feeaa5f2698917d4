/*
 * Connects enemy deaths to the soul bar and to the rules that decide a win. While enabled, the
 * component listens for spawns and deaths; a death first feeds the bar, directly or as orbs, and
 * then reaches the derived class through OnEnemyDied. Derived classes call Win, which clears the
 * progress display before the dungeon manager takes over.
 */
#include "game/dungeon/conditions/winning_condition_base.h"

#include "engine/base/random.h"
#include "game/cloudsave/db_data.h"
#include "game/combat/characters/enemy.h"
#include "game/core/data/combat_tables.h"
#include "game/dungeon/boss_manager.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/dungeon/loot/scatter.h"
#include "game/dungeon/loot/scene_item_droper.h"
#include "game/ui/hud/level_progress_view.h"

using namespace engine;

namespace ProjectVQ::DungeonWinningCondition {
namespace {

// Percentages: of an elite's biomass, and of the kills of any other enemy.
constexpr int kLeastEliteShare = 120;
constexpr int kMostEliteShare = 200;
constexpr int kDoubleOrbsChance = 5;
constexpr int kOrbsChance = 10;

constexpr float kOrbLift = 0.5F;
constexpr float kOrbRadius = 2;

void DropSoulOrbs(const Vec3& from, int count)
{
    for (int i = 0; i < count; ++i) {
        SceneItemDroper::DropSoul(from + kUp * kOrbLift, GroundNear(from, kOrbRadius));
    }
}

} // namespace

int RollSoulOrbs(int biomass, bool isElite)
{
    if (isElite) {
        // The upper bound is exclusive, hence the + 1. A biomass of 10 yields 12 to 20 orbs.
        // Integer division can swallow the bonus, as 1 * 150 / 100 is 1, so the maximum guarantees
        // at least one orb above the biomass.
        return std::max(biomass * Random().Int(kLeastEliteShare, kMostEliteShare + 1) / 100, biomass + 1);
    }
    const int roll = Random().Int(0, 100);
    if (roll < kDoubleOrbsChance) {
        return 2 * biomass;
    }
    // Rolls 0 to 4 have already returned double; 5 to 14 give the plain biomass, and 15 to 99 give
    // nothing.
    return roll < kDoubleOrbsChance + kOrbsChance ? biomass : 0;
}

void DungeonWinningConditionBase::OnEnable()
{
    Enemy::OnEnemySpawned->Add(*this, &DungeonWinningConditionBase::OnEnemySpawned);
    Enemy::OnEnemyDied->Add(*this, &DungeonWinningConditionBase::OnEnemyDiedBase);
}

void DungeonWinningConditionBase::OnStart()
{
    GetView<LevelProgressView>()->ResumeAll();
}

void DungeonWinningConditionBase::OnDisable()
{
    Enemy::OnEnemySpawned->Remove(*this);
    Enemy::OnEnemyDied->Remove(*this);
}

void DungeonWinningConditionBase::OnEnemyDiedBase(Enemy& enemy)
{
    // Bosses and a full bar skip the feeding, but the hook below still runs for those deaths.
    // Feeding can fill the bar, so BossBarFull may run before OnEnemyDied for the same kill.
    if (!enemy.isBoss && !BossManager::instance->isSoulFull) {
        FeedSoulBar(enemy);
    }
    OnEnemyDied(enemy);
}

void DungeonWinningConditionBase::FeedSoulBar(const Enemy& enemy) const
{
    const int biomass = GetRow<Data::CharacterData>(enemy.dataSourceID).Biomass;
    if (!SoulDrop()) {
        BossManager::instance->AddCurrentBossBar(biomass);
    } else if (Record().Tutorial() == 1) {
        // In this branch the orb count is left to chance, and the kill itself adds 1, so the bar
        // moves even when no orb drops.
        DropSoulOrbs(enemy.Position(), RollSoulOrbs(biomass, enemy.isElite));
        BossManager::instance->AddCurrentBossBar(1);
    } else {
        DropSoulOrbs(enemy.Position(), biomass);
    }
}

void DungeonWinningConditionBase::Win()
{
    GetView<LevelProgressView>()->DisableAll();
    DungeonManager::instance->SpawnWin();
}

} // namespace ProjectVQ::DungeonWinningCondition
