#pragma once

#include "engine/scene/component.h"

namespace ProjectVQ {
class EZEvent;
}

/// May raise waves of enemies around the hero as the soul bar passes each of its quarters.
class HordeManager : public engine::Component {
public:
    static inline engine::Ref<HordeManager> instance;

    static void Describe(engine::Type<HordeManager>& type);

    /// `f` is how full the soul bar is. One call passes one threshold at most.
    void RollSpawnHorde(float f);
    /// One wave, and a second at even odds.
    engine::Routine SpawnHorde(bool drop, bool gainExp);
    void ForceSpawn(bool drop, bool gainExp);
    void Reset();
    /// True in `f` of a hundred cases.
    static bool RandomChance(float f);

private:
    void OnWake() override { instance = this; }

    std::vector<engine::Ref<ProjectVQ::EZEvent>> eZEvents; ///< Each summons one enemy of a wave where it stands.
    std::vector<std::string> enemiesName;
    bool spawned_firstQuater = false;
    bool spawned_half = false;
    bool spawned_secondQuater = false;
};
