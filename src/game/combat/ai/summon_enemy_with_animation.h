#pragma once

#include "game/combat/effects/ez_event.h"

/// Calls up an enemy near the step's parent. After a delay it rises from the ground, and then attacks.
class SummonEnemyWithAnimation : public ProjectVQ::EZEvent {
public:
    static void Describe(engine::Type<SummonEnemyWithAnimation>& type);

    void DoEvent() override;

    void ClearAllEnemies() { enemies.clear(); }
    void AddEnemies(const std::vector<engine::Ref<engine::Node>>& list);
    void StartSpawn() { startSpawn = true; }

    std::string enemy; ///< A template of the set "Enemies".
    bool canDrop = true;
    bool canAddExp = true;
    engine::Vec3 spawnPoint; ///< The last one.
    std::vector<engine::Ref<engine::Node>> enemies;
    bool startSpawn = false;

private:
    void SpawnEnemy();

    ProjectVQ::EZEventList startAnimEvents;
    ProjectVQ::EZEventList endAnimEvents; ///< Once it has risen.
    float SpawnEnemyDelay = 1;            ///< Seconds.
    float riseSpeed = 0.5F;               ///< Seconds that the rise takes.
    float randomRadius = 0;               ///< Metres.
    engine::Vec3 spawnPositionOffset;     ///< Where it rises from.
};
