/*
 * Rolls for extra enemy waves as a fullness value rises past three thresholds, and runs those
 * waves as a routine. A flag per threshold records that its roll was used, whether or not a horde
 * came, until Reset clears them for the next run. ForceSpawn skips the roll and starts the waves
 * directly.
 */
#include "game/dungeon/horde_manager.h"

#include "engine/base/random.h"
#include "game/combat/ai/summon_enemy_with_animation.h"
#include "game/combat/characters/hero.h"
#include "game/core/tools/general_coroutine_runner.h"
#include "game/dungeon/dungeon_manager.h"

using namespace engine;
using namespace ProjectVQ;

namespace {

constexpr float kHordeChance = 25;         ///< Percent, at each threshold.
constexpr int kLevelsWithoutLastHorde = 2; ///< A new player is spared the horde just before the end.
constexpr int kMaxWaves = 2;
constexpr float kSummonInterval = 0.2F;

} // namespace

ENGINE_REGISTER(HordeManager);

void HordeManager::Describe(Type<HordeManager>& type)
{
    type.Field("eZEvents", &HordeManager::eZEvents);
    type.Field("enemiesName", &HordeManager::enemiesName);
}

void HordeManager::RollSpawnHorde(float f)
{
    const auto passes = [f](float threshold, bool& passed) { return f > threshold && !std::exchange(passed, true); };

    bool comes = false;
    // The short circuit leaves later flags untouched. If the value jumps from 0 to 0.8, this call
    // uses up the first threshold, the next call the half and a third call the last.
    if (passes(0.25F, spawned_firstQuater) || passes(0.5F, spawned_half)) {
        comes = RandomChance(kHordeChance);
    } else if (passes(0.75F, spawned_secondQuater)) {
        comes = RandomChance(kHordeChance) && DungeonManager::instance->doneDungeonTimes > kLevelsWithoutLastHorde;
    }
    if (comes) {
        ForceSpawn(true, true);
    }
}

Routine HordeManager::SpawnHorde(bool drop, bool gainExp)
{
    // The limit is drawn again before each wave and is 1 or 2. Wave 0 always passes, wave 1 passes
    // on a 2, and wave 2 never does.
    for (int wave = 0; wave < Random().Int(1, kMaxWaves + 1); ++wave) {
        GetNode().SetPosition(Hero::Instance->Position());
        const std::string name = Random().Pick(enemiesName);
        for (const Ref<EZEvent>& step : eZEvents) {
            // Checked before each summon, because the run may end during the pauses.
            if (!*DungeonManager::IsInDungeon) {
                co_return;
            }
            auto& summon = step->GetNode().Get<SummonEnemyWithAnimation>();
            summon.canAddExp = gainExp;
            summon.canDrop = drop;
            summon.enemy = name;
            step->DoEvent();
            co_await GameSeconds(kSummonInterval);
        }
    }
}

void HordeManager::ForceSpawn(bool drop, bool gainExp)
{
    StartOnRunner(SpawnHorde(drop, gainExp));
}

void HordeManager::Reset()
{
    spawned_firstQuater = false;
    spawned_half = false;
    spawned_secondQuater = false;
}

bool HordeManager::RandomChance(float f)
{
    // Draws 0 to 99, so 25 passes on 0 to 24.
    return static_cast<float>(Random().Int(0, 100)) < f;
}
