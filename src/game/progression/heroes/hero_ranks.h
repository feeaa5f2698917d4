#pragma once

#include <span>
#include <vector>

namespace ProjectVQ::Data {
struct HeroAbilityData;
}

/// The rules of a hero's stat list: which stat cards a rank opens, and what each rank costs in hero cards. An `Unlock`
/// entry of 0 is a stat that is always open; any other is a rank-locked stat and the cards that its rank costs.
namespace HeroRanks {

/// The hero's own stat list, or the one of hero 0; none when the table has neither.
const ProjectVQ::Data::HeroAbilityData* StatListOf(int heroId);

/// Whether the stat card at `index` shows at `rank`: the k-th locked card once the rank passes k.
bool IsCardShown(std::span<const int> unlock, std::size_t index, int rank);

/// What each rank-up costs, from rank 0 on. Its length is the highest rank.
std::vector<int> Costs(std::span<const int> unlock);

} // namespace HeroRanks
