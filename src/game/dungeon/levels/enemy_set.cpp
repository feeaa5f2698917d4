/*
 * Fills an enemy group by biomass. `PickEnemy` first matches the set's names to character rows,
 * then draws from the matches with replacement until the budget is used up. Light enemies come up
 * more often, because the chance is the inverse of the biomass.
 */
#include "game/dungeon/levels/enemy_set.h"

#include "engine/base/random.h"
#include "engine/base/text.h"
#include "game/core/data/combat_tables.h"

using namespace engine;
using ProjectVQ::Data::CharacterData;

namespace {

struct Candidate {
    // Needs a biomass other than zero; `PickEnemy` checks this before any draw.
    double Weight() const { return 1.0 / biomass; }

    std::string name;
    int biomass = 0;
};

std::vector<Candidate> FindCandidates(std::span<const std::string> names, std::span<const CharacterData* const> rows)
{
    std::vector<Candidate> candidates;
    for (const std::string& name : names) {
        // Case is ignored, and the first matching row counts. A name listed twice becomes two
        // candidates and so doubles its chance.
        const auto row = std::ranges::find(rows, ToLowerAscii(name),
                                           [](const CharacterData* data) { return ToLowerAscii(data->PrefabPath); });
        if (row != rows.end()) {
            candidates.push_back({name, (*row)->Biomass});
        }
    }
    return candidates;
}

// Walks the weights until the roll is spent. With biomasses 10 and 20 the weights are 0.1 and
// 0.05: a random 0.8 gives a roll of 0.12, which passes the first and ends in the second. The list
// must not be empty.
const Candidate& Draw(std::span<const Candidate> candidates)
{
    double total = 0;
    for (const Candidate& candidate : candidates) {
        total += candidate.Weight();
    }
    double roll = Random().Float() * total;
    for (const Candidate& candidate : candidates) {
        roll -= candidate.Weight();
        if (roll < 0) {
            return candidate;
        }
    }
    // Rounding can leave a tiny remainder after the last subtraction, which then falls to the last
    // candidate.
    return candidates.back();
}

} // namespace

ENGINE_REGISTER(MonsterGroup);
ENGINE_REGISTER(MonsterGroupInZone);

void EnemySet::Describe(Type<EnemySet>& type)
{
    type.MainField("enemiesPrefabName", &EnemySet::enemiesPrefabName);
}

std::vector<std::string> EnemySet::PickEnemy(int useableWeight, std::span<const CharacterData* const> pickFrom) const
{
    const std::vector<Candidate> candidates = FindCandidates(enemiesPrefabName, pickFrom);
    // One candidate without a positive biomass cancels the whole group: zero would break the
    // weights, and a negative one would make `remaining` grow.
    if (candidates.empty() || std::ranges::any_of(candidates, [](const Candidate& c) { return c.biomass <= 0; })) {
        return {};
    }
    std::vector<std::string> group;
    // The last pick may overshoot: a budget of 50 with enemies of 20 gives three, 60 in all. A
    // budget of zero or less gives none.
    for (int remaining = useableWeight; remaining > 0;) {
        const Candidate& picked = Draw(candidates);
        group.push_back(picked.name);
        remaining -= picked.biomass;
    }
    return group;
}

void MonsterGroup::Describe(Type<MonsterGroup>& type)
{
    type.Field("stage", &MonsterGroup::stage);
    type.Field("enemySet", &MonsterGroup::enemySet);
}

void MonsterGroupInZone::Describe(Type<MonsterGroupInZone>& type)
{
    type.Field("monsterGroups", &MonsterGroupInZone::monsterGroups);
}
