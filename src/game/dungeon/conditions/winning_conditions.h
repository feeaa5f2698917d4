#pragma once

#include "game/dungeon/conditions/winning_condition_base.h"

namespace ProjectVQ::DungeonWinningCondition {

/// Fill the soul bar, and then beat the boss if the level has one.
class DungeonWinningCondition_Normal : public DungeonWinningConditionBase {
public:
    void OnTick() override;
    void BossBarFull() override;
    bool SoulDrop() const override { return true; }
    void OnFloorOpened() override;

private:
    void CallBoss();
    void WinOnce();

    bool won = false;
    bool spawned = false;
};

/// A condition that begins with its first tick and, once it has ended, does nothing more.
class StagedCondition : public DungeonWinningConditionBase {
public:
    enum class State { None, Ticking, End };

    void OnTick() final;

    State currentState = State::None;

protected:
    static constexpr float kTimeLimit = 120; ///< Seconds.

    virtual void Begin() = 0;
    virtual void Tick() = 0;

    void EndInVictory();
    /// Takes this frame off `seconds`, shows what is left, and kills the hero when nothing is.
    void CountDown(float& seconds);

private:
    void End();
};

/// Fill the soul bar before the time runs out.
class DungeonWinningCondition_TimeLimit : public StagedCondition {
public:
    void OnEnemyDied(Enemy& enemy) override;
    void BossBarFull() override;
    void OnTimeBallPickedUp(int addTime) { timer += static_cast<float>(addTime); }

    float timer = kTimeLimit; ///< Seconds left.

private:
    void Begin() override;
    void Tick() override { CountDown(timer); }
};

/// Reach eight quest flags.
class DungeonWinningCondition_QuestPole : public StagedCondition {
public:
    void OnTriggerEntered(const std::string& name);

    int steped = 0; ///< Flags reached.

protected:
    void Begin() override;
    void Tick() override;

private:
    void OnWake() override;
};

/// Reach eight quest flags before the time runs out.
class DungeonWinningCondition_QuestPoleWithTimeLimit : public DungeonWinningCondition_QuestPole {
public:
    void OnEnemyDied(Enemy& enemy) override;
    void OnTimeBallPickedUp(int addTime) { gameLoseTimer += static_cast<float>(addTime); }

    float gameLoseTimer = kTimeLimit; ///< Seconds left.

private:
    void Begin() override;
    void Tick() override;
};

/// Fill the soul bar to open the tutorial's exit.
class DungeonWinningCondition_Tutorial : public DungeonWinningConditionBase {
public:
    void BossBarFull() override;
    bool SoulDrop() const override { return true; }

private:
    bool won = false;
};

} // namespace ProjectVQ::DungeonWinningCondition
