/*
 * Draws the wheel's prizes by weight, checks a kept set of prizes, and turns the wheel's angle
 * into a slot. The functions keep no state: the table, the random source and the angle all come
 * from the caller.
 */
#include "game/rewards/shop/roulette_rules.h"

#include "game/rewards/battle_pass/battle_pass_season.h"

#include <algorithm>
#include <cmath>

namespace ProjectVQ::UI::Roulette {

namespace {
constexpr float kSlotDegrees = 360.0F / kSlotCount;
constexpr float kFullTurn = 360;
} // namespace

void RouletteItem::Describe(engine::Type<RouletteItem>& type)
{
    type.Field("battlePassBaseReward", &RouletteItem::battlePassBaseReward);
    type.Field("weight", &RouletteItem::weight);
}

std::vector<int> DrawPrizes(std::span<const RouletteItem> items, engine::RandomSource& random)
{
    std::vector<const BattlePassBaseReward*> pool;
    for (const RouletteItem& item : items) {
        // Each item enters the pool as often as its weight says, and a negative weight counts as
        // 0. With weights 3 and 1, the first item is drawn first three times in four.
        pool.insert(pool.end(), static_cast<std::size_t>(std::max(item.weight, 0)), item.battlePassBaseReward.get());
    }
    std::vector<int> slots;
    random.Shuffle(pool);
    while (engine::Count(slots) < kSlotCount && !pool.empty()) {
        const BattlePassBaseReward* drawn = pool.front();
        const auto first = std::ranges::find(items, drawn, [](const RouletteItem& item) {
            return static_cast<const BattlePassBaseReward*>(item.battlePassBaseReward.get());
        });
        slots.push_back(static_cast<int>(first - items.begin()));
        // Removes all copies of the asset, those of other items too, so it cannot be drawn twice
        // and the loop ends.
        std::erase(pool, drawn);
        random.Shuffle(pool);
    }
    return slots;
}

bool IsWholeSet(std::span<const int> indices, int itemCount)
{
    return engine::Count(indices) == kSlotCount &&
           std::ranges::all_of(indices, [itemCount](int index) { return index >= 0 && index < itemCount; });
}

int SlotAt(float degrees)
{
    float z = std::fmod(degrees, kFullTurn);
    if (z < 0) {
        z += kFullTurn;
    }
    // Slot k covers 30 degrees either side of 360 - 60k.
    const int fromTop = static_cast<int>(std::floor((z + kSlotDegrees / 2) / kSlotDegrees)) % kSlotCount;
    // An angle of -60 becomes 300, then floor(330 / 60) = 5 and slot 1. At 350, floor(380 / 60) =
    // 6 wraps to 0, which is slot 0.
    return (kSlotCount - fromTop) % kSlotCount;
}

} // namespace ProjectVQ::UI::Roulette
