/*
 * Reads a hero's stat list from the tables and derives card visibility and rank costs from unlock
 * entries, keeping no state.
 */
#include "game/progression/heroes/hero_ranks.h"

#include "game/core/data/combat_tables.h"
#include "game/core/framework.h"

using ProjectVQ::Data::HeroAbilityData;

namespace HeroRanks {

const HeroAbilityData* StatListOf(int heroId)
{
    const HeroAbilityData* own = FindRow<HeroAbilityData>(heroId);
    return own ? own : FindRow<HeroAbilityData>(0);
}

bool IsCardShown(std::span<const int> unlock, std::size_t index, int rank)
{
    if (index >= unlock.size()) {
        return false;
    }
    if (unlock[index] == 0) {
        return true;
    }
    const auto open = std::count(unlock.begin(), unlock.begin() + static_cast<std::ptrdiff_t>(index), 0);
    // In {0, 3, 0, 5} the entry at index 3 has two open ones before it, so it is locked card 1 and
    // shows from rank 2.
    return static_cast<int>(static_cast<std::ptrdiff_t>(index) - open) < rank;
}

std::vector<int> Costs(std::span<const int> unlock)
{
    std::vector<int> costs;
    std::ranges::copy_if(unlock, std::back_inserter(costs), [](int entry) { return entry != 0; });
    return costs;
}

} // namespace HeroRanks
