/*
 * Does the arithmetic of loot chances: running sums that cut a roll into buckets, and a copy in
 * which part of the empty outcome goes to the items.
 */
#include "game/dungeon/loot/drop_weight.h"

#include "engine/base/error.h"
#include "engine/base/math.h"

#include <algorithm>
#include <array>
#include <numeric>

using namespace engine;

namespace ProjectVQ {

int DropWeight::ClassInterval(int level) const
{
    // Must keep the order of `DropType`, whose values are used as `level`. Level -1 gives 0.
    const std::array buckets{gold, healthPotion, key, rune, hammer, none};
    return std::accumulate(buckets.begin(), buckets.begin() + std::clamp(level, -1, Count(buckets) - 1) + 1, 0);
}

DropWeight DropWeight::copyDropWeight(int dropMagnificate) const
{
    // Without items there is nothing to share by, and the division below would be by zero.
    const int items = GetTotalWeight() - none;
    if (items == 0) {
        return *this;
    }
    const float moved = static_cast<float>(none * std::min(dropMagnificate, kMaxMagnification)) / kMaxMagnification;
    const auto share = [growth = moved / static_cast<float>(items)](int weight) {
        return growth * static_cast<float>(weight);
    };
    // With gold 30, rune 10, none 60 and magnification 15, 30 moves: gold becomes 52, rune 17.
    DropWeight copy{.gold = gold + FloorToInt(share(gold)),
                    .healthPotion = healthPotion + FloorToInt(share(healthPotion)),
                    .key = key + RoundToInt(share(key)),
                    .rune = rune + FloorToInt(share(rune)),
                    .hammer = hammer + RoundToInt(share(hammer))};
    // Takes up what rounding left, here 31, keeping the total at 100.
    copy.none = std::max(GetTotalWeight() - copy.GetTotalWeight(), 0);
    return copy;
}

} // namespace ProjectVQ
