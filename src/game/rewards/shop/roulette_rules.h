#pragma once

#include "engine/base/random.h"

#include <memory>
#include <span>
#include <vector>

namespace ProjectVQ {
struct BattlePassBaseReward;
}

/// The prize wheel's draw and reading, apart from its screen.
namespace ProjectVQ::UI::Roulette {

inline constexpr int kSlotCount = 6;

/// One entry of the prize table: a reward and how often it comes up.
struct RouletteItem {
    static void Describe(engine::Type<RouletteItem>& type);

    std::shared_ptr<BattlePassBaseReward> battlePassBaseReward;
    int weight = 0;
};

/// Draws the wheel's prizes by weight, one asset at most once: for each slot, the index of the first item that holds
/// the drawn asset. Fewer than six when the table has fewer assets to give.
std::vector<int> DrawPrizes(std::span<const RouletteItem> items, engine::RandomSource& random);

/// Whether stored item indices make a whole wheel for this table.
bool IsWholeSet(std::span<const int> indices, int itemCount);

/// The slot under the pointer for the wheel's angle in degrees; slot k is there at 360 - 60k.
int SlotAt(float degrees);

} // namespace ProjectVQ::UI::Roulette
