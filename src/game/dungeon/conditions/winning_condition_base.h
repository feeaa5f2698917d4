#pragma once

#include "engine/scene/component.h"

namespace ProjectVQ {
class Enemy;
}

namespace ProjectVQ::DungeonWinningCondition {

/// How many soul orbs a kill drops, once the tutorial is over.
int RollSoulOrbs(int biomass, bool isElite);

/// Decides when a run is won. It lives through all the run's floors and feeds the soul bar from each kill.
class DungeonWinningConditionBase : public engine::Component {
public:
    virtual void OnTick() {}
    virtual void OnEnemySpawned(Enemy& /*enemy*/) {}
    virtual void OnEnemyDied(Enemy& /*enemy*/) {}
    virtual void BossBarFull() {}
    /// Whether kills drop soul orbs, rather than adding their biomass at once.
    virtual bool SoulDrop() const { return false; }
    /// A floor is built and the hero stands on it.
    virtual void OnFloorOpened() {}

    void OnEnemyDiedBase(Enemy& enemy);

protected:
    static void Win();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override { OnTick(); }
    void OnDisable() override;

    void FeedSoulBar(const Enemy& enemy) const;
};

} // namespace ProjectVQ::DungeonWinningCondition
