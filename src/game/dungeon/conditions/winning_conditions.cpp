/*
 * Holds the rules for winning a run. The normal rule waits for a full soul bar and then for the
 * boss's death, and the tutorial's opens an exit instead. The timed and quest rules share
 * StagedCondition, whose state goes from None to Ticking to End and never back. Begin subscribes
 * to pick-ups or triggers, Tick updates the display and checks the goal, and End unsubscribes
 * before the win or the hero's death.
 */
#include "game/dungeon/conditions/winning_conditions.h"

#include "engine/base/random.h"
#include "game/combat/characters/enemy.h"
#include "game/combat/characters/hero.h"
#include "game/combat/effects/ez_event_trigger.h"
#include "game/dungeon/boss_manager.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/dungeon/loot/scene_item_droper.h"
#include "game/dungeon/pickups/boost_items.h"
#include "game/ui/hud/level_progress_view.h"
#include "game/ui/tutorial/tutorial.h"

using namespace engine;

namespace ProjectVQ::DungeonWinningCondition {
namespace {

constexpr int kQuestGoal = 8;
constexpr float kTimeBallChance = 15; ///< Percent of kills.
constexpr int kLethalDamage = 99999;

LevelProgressView& Objective()
{
    return *GetView<LevelProgressView>();
}

void ShowTimer(float seconds)
{
    Objective().EnableDungeonTimer(true);
    Objective().SetDungeonTime(seconds);
}

void RollTimeBall(const Enemy& enemy)
{
    if (Random().Float(0, 100) <= kTimeBallChance) {
        SceneItemDroper::DropAddTimeObject(enemy.Position());
    }
}

} // namespace

void DungeonWinningCondition_Normal::OnTick()
{
    const Ref<Enemy> boss = BossManager::instance->boss;
    // Health is polled, so this stays true on later ticks for as long as the dead boss is
    // referenced; WinOnce lets the first one through.
    if (boss && boss->GetValueFromCombatUnit(Const::HP) <= 0) {
        WinOnce();
    }
}

void DungeonWinningCondition_Normal::BossBarFull()
{
    if (!DungeonManager::instance->CheckWinOrBoss()) {
        // `won` is tested before the exchange, so `spawned` is not set after a win. The exchange
        // returns the old value, which lets the first full bar call the boss and turns later ones
        // away.
        WinOnce();
    } else if (!won && !std::exchange(spawned, true)) {
        CallBoss();
    }
}

/// A boss that the hero left behind went with its floor.
void DungeonWinningCondition_Normal::OnFloorOpened()
{
    if (spawned && !won && !DungeonManager::instance->boss) {
        CallBoss();
    }
}

void DungeonWinningCondition_Normal::CallBoss()
{
    DungeonManager::instance->SpawnBoss();
    // If no boss came of the call, there is nothing to beat, and the level counts as won rather
    // than waiting for a death that can't happen.
    if (!DungeonManager::instance->boss) {
        WinOnce();
    }
}

void DungeonWinningCondition_Normal::WinOnce()
{
    if (!std::exchange(won, true)) {
        Win();
    }
}

void StagedCondition::OnTick()
{
    // The first tick just begins, and Tick runs from the second one on. Begin can therefore set up
    // the display and the listeners before any time is taken off.
    if (currentState == State::None) {
        currentState = State::Ticking;
        Begin();
    } else if (currentState == State::Ticking) {
        Tick();
    }
}

void StagedCondition::EndInVictory()
{
    // One kill can get here twice in the timed rule, first through BossBarFull and then through
    // OnEnemyDied. The second call finds the state at End and does nothing.
    if (currentState == State::Ticking) {
        End();
        Win();
    }
}

void StagedCondition::CountDown(float& seconds)
{
    seconds -= Time::Delta();
    Objective().SetDungeonTime(seconds);
    if (seconds <= 0) {
        // Ending comes before the damage, so the countdown stops and the hero is struck once. It
        // also means that a win can no longer follow.
        End();
        Hero::Instance->GetCombatUnit()->Base(Const::HP).Add(-kLethalDamage);
    }
}

void StagedCondition::End()
{
    currentState = State::End;
    // Covers the listeners of all the staged rules: the timed one adds the first, the quest one
    // the second, and the timed quest both.
    SceneItem_AddTimeObject::OnPickedUp->Remove(*this);
    EZEventTrigger::OnEZEventTriggered->Remove(*this);
}

void DungeonWinningCondition_TimeLimit::Begin()
{
    ShowTimer(timer);
    SceneItem_AddTimeObject::OnPickedUp->Add(*this, &DungeonWinningCondition_TimeLimit::OnTimeBallPickedUp);
}

void DungeonWinningCondition_TimeLimit::OnEnemyDied(Enemy& enemy)
{
    if (currentState != State::Ticking || enemy.isBoss) {
        return;
    }
    RollTimeBall(enemy);
    if (BossManager::instance->IsFull()) {
        EndInVictory();
    }
}

void DungeonWinningCondition_TimeLimit::BossBarFull()
{
    EndInVictory();
}

void DungeonWinningCondition_QuestPole::OnWake()
{
    DungeonManager::instance->isQuestPoleMode = true;
}

void DungeonWinningCondition_QuestPole::Begin()
{
    EZEventTrigger::OnEZEventTriggered->Add(*this, &DungeonWinningCondition_QuestPole::OnTriggerEntered);
    Objective().DisableProgressBar();
}

void DungeonWinningCondition_QuestPole::Tick()
{
    Objective().EnableQuestPointCounter(true);
    // The count is shown before it is tested, so the display reaches 8 of 8 before the win.
    Objective().SetQuestPointCount(steped, kQuestGoal);
    if (steped >= kQuestGoal) {
        EndInVictory();
    }
}

void DungeonWinningCondition_QuestPole::OnTriggerEntered(const std::string& name)
{
    if (name == "QuestPoint") {
        ++steped;
    }
}

void DungeonWinningCondition_QuestPoleWithTimeLimit::Begin()
{
    // The override hides the base version, so it has to be called by name, or the quest triggers
    // would never be heard.
    DungeonWinningCondition_QuestPole::Begin();
    ShowTimer(gameLoseTimer);
    SceneItem_AddTimeObject::OnPickedUp->Add(*this,
                                             &DungeonWinningCondition_QuestPoleWithTimeLimit::OnTimeBallPickedUp);
}

void DungeonWinningCondition_QuestPoleWithTimeLimit::Tick()
{
    DungeonWinningCondition_QuestPole::Tick();
    // The base tick may just have won with the eighth flag. Without this check, a clock running
    // out in the same frame would still kill the hero.
    if (currentState == State::Ticking) {
        CountDown(gameLoseTimer);
    }
}

void DungeonWinningCondition_QuestPoleWithTimeLimit::OnEnemyDied(Enemy& enemy)
{
    RollTimeBall(enemy);
}

void DungeonWinningCondition_Tutorial::BossBarFull()
{
    if (!std::exchange(won, true)) {
        DungeonManager::instance->townInstance->Get<Tutorial>().OpenExitPoint();
    }
}

} // namespace ProjectVQ::DungeonWinningCondition
