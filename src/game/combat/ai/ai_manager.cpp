/*
 * Starts a pass over the living enemies from OnUpdate once the hero is a metre or more from the
 * point of the last such pass. Active enemies may be alerted, called off or switched off, while
 * inactive ones may only be switched on, so one that is switched on is alerted by a later pass at
 * the earliest. A pass ends by writing the number of close enemies into a temporary stat of the
 * hero and onto the buff bar.
 */
#include "game/combat/ai/ai_manager.h"

#include "engine/behavior/behavior_tree.h"
#include "engine/navigation/nav_agent.h"
#include "engine/ui/graphics/text.h"
#include "game/combat/characters/character_ultility.h"
#include "game/combat/characters/enemy.h"
#include "game/combat/characters/hero.h"
#include "game/core/data/combat_tables.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/ui/hud/buff_bar_view.h"

using namespace engine;
using namespace ProjectVQ;
using CharacterUltility::CalculatePath;
using Status = Character::Status;

namespace {

constexpr float kMetresBetweenPasses = 1;
constexpr float kPressingDistance = 2;
constexpr float kSwitchOffFactor = 1.5F; ///< Of the alert distance, by path.

float Metres(int centimetres)
{
    return static_cast<float>(centimetres) * 0.01F;
}

void SetAlert(Enemy& enemy, bool alert)
{
    enemy.status = alert ? Status::alert : Status::idle;
    if (enemy.behaviorTree) {
        enemy.behaviorTree->SetEnabled(alert);
    }
    // The agent is stopped as well as the tree, so that an enemy called off does not walk on along
    // its last path.
    if (!alert && enemy.agent) {
        enemy.agent->Stop();
    }
}

void ShowBrawler(int count, bool isBrawler)
{
    const Ref<BuffBarView> bar = BuffBarView::instance;
    // A count of zero hides the mark for any hero, but a number is shown only for one with the
    // Brawler stat.
    if (bar && count == 0) {
        bar->brawler->SetActive(false);
    } else if (bar && isBrawler) {
        bar->brawler->SetActive(true);
        bar->brawlerTextValue->SetText(std::to_string(count));
    }
}

} // namespace

ENGINE_REGISTER(AiManager);

void AiManager::Describe(Type<AiManager>& type)
{
    type.Field("closestEnemyDistance", &AiManager::closestEnemyDistance);
    type.Action("EnemyCalculate", &AiManager::EnemyCalculate);
}

void AiManager::OnUpdate()
{
    const Ref<Hero> hero = Hero::Instance;
    // Measured from the last pass, not the last frame, so small moves add up: four steps of 0.25
    // metres in a line start a pass.
    if (!*DungeonManager::m_isRunning && hero && Distance(hero->Position(), lastPoint) >= kMetresBetweenPasses) {
        lastPoint = hero->Position();
        EnemyCalculate();
    }
}

void AiManager::EnemyCalculate()
{
    const Hero& hero = *Hero::Instance;
    aliveEnemies = DungeonManager::instance->GetAliveEnemies();
    enemiesWithin1Meter = 0;
    for (const Ref<Enemy>& enemy : aliveEnemies) {
        if (!enemy || enemy->status == Status::dead || enemy->status == Status::destroy) {
            continue;
        }
        if (enemy->GetNode().IsActive()) {
            ReviewActive(*enemy, hero);
            // Counted after the review and by straight line, so an enemy just switched off still
            // counts if it is under two metres away. One that the other branch switches on waits
            // for the next pass.
            enemiesWithin1Meter += Distance(enemy->Position(), hero.Position()) < kPressingDistance ? 1 : 0;
        } else {
            ReviewInactive(*enemy, hero);
        }
    }
    PublishCount(hero);
}

void AiManager::ReviewActive(Enemy& enemy, const Hero& hero) const
{
    const Data::CharacterData& row = *enemy.GetSource();
    const float distance = Distance(enemy.Position(), hero.Position());
    if (enemy.status == Status::alert) {
        // Straight distance is enough here, so alert enemies cost no path search. A GiveUpDistance
        // of 2000 calls one off beyond 20 metres, and the return below leaves switching it off to
        // a later pass.
        if (distance > Metres(row.GiveUpDistance)) {
            SetAlert(enemy, false);
        }
        return;
    }

    const float switchOffPath = Metres(row.AlertDistance) * kSwitchOffFactor;
    // One path length serves both tests: an AlertDistance of 800 alerts under 8 metres and
    // switches off over 12.
    const float path = CalculatePath(enemy, hero.Position(), switchOffPath);
    if (path < Metres(row.AlertDistance)) {
        SetAlert(enemy, true);
        return;
    }
    // One that is frozen, knocked back or still rising has no path, however near it is.
    const bool canWalk = enemy.agent && enemy.agent->IsEnabled();
    if (!enemy.isBoss && (distance > closestEnemyDistance || (canWalk && path > switchOffPath))) {
        enemy.GetNode().SetActive(false);
    }
}

void AiManager::ReviewInactive(Enemy& enemy, const Hero& hero) const
{
    const float alertPath = Metres(enemy.GetSource()->AlertDistance);
    // The straight-line test comes first, so a path is worked out only for enemies already near.
    // That path must be under the alert distance, while ReviewActive waits for one and a half
    // times as much before switching off; the gap keeps an enemy near the limit from flickering on
    // and off.
    if (Distance(enemy.Position(), hero.Position()) < closestEnemyDistance &&
        CalculatePath(hero, enemy.Position(), alertPath) < alertPath) {
        enemy.GetNode().SetActive(true);
    }
}

void AiManager::PublishCount(const Hero& hero)
{
    if (!hero.combatUnit) {
        return;
    }
    // The field goes whenever the hero is reset or changed.
    if (const auto field = hero.combatUnit->GetTempStatsByUID(enemiesWithin1MeterStatsGUID)) {
        field->Set(enemiesWithin1Meter);
    } else {
        // The id is kept so that the next pass finds this field and overwrites it instead of
        // adding another.
        enemiesWithin1MeterStatsGUID = hero.combatUnit->AddTempStats(Const::EnemiesWithin3Meters, enemiesWithin1Meter);
    }
    ShowBrawler(enemiesWithin1Meter, hero.GetValueFromCombatUnit(Const::Brawler) > 0);
}
