/*
 * Picks enemy templates for a group within a budget. The list is first narrowed to the allowed
 * characters, then drawn from at random, with repeats possible.
 */
#include "game/dungeon/levels/enemy_spawn_data.h"

#include "engine/base/random.h"
#include "game/combat/characters/character.h"
#include "game/core/data/combat_tables.h"

using namespace engine;
using ProjectVQ::Data::CharacterData;

namespace {

// Bounds the loop when nothing left is affordable, or when entries cost nothing.
constexpr int kMaxDraws = 10;

} // namespace

ENGINE_REGISTER(EnemySpawnData);

void EnemySpawnData::EnemySpawnRate::Describe(Type<EnemySpawnRate>& type)
{
    type.Field("enemy", &EnemySpawnRate::enemy);
    type.Field("weight", &EnemySpawnRate::weight);
}

void EnemySpawnData::Describe(Type<EnemySpawnData>& type)
{
    type.Field("enemySpawnRates", &EnemySpawnData::enemySpawnRates);
}

std::vector<Ref<Node>> EnemySpawnData::PickEnemy(int useableWeight,
                                                 std::span<const CharacterData* const> pickFrom) const
{
    std::vector<EnemySpawnRate> candidates = enemySpawnRates;
    if (!pickFrom.empty()) {
        // Works on the copy, so the component's own list stays whole. Each entry needs its `enemy`
        // set, since its ID is read here.
        std::erase_if(candidates, [pickFrom](const EnemySpawnRate& rate) {
            return std::ranges::count(pickFrom, rate.enemy->dataSourceID, &CharacterData::ID) == 0;
        });
    }
    std::vector<Ref<Node>> picked;
    for (int draw = 0; draw < kMaxDraws && useableWeight > 0 && !candidates.empty(); ++draw) {
        const EnemySpawnRate& rate = Random().Pick(candidates);
        // A draw that costs too much is skipped but still counts. With a budget of 5 and a single
        // entry of 3, the first draw leaves 2 and the other nine add nothing.
        if (rate.weight <= useableWeight) {
            // This is the template's own node, not a new instance.
            picked.emplace_back(rate.enemy->GetNode());
            useableWeight -= rate.weight;
        }
    }
    return picked;
}
