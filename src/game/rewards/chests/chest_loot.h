#pragma once

#include "engine/base/random.h"
#include "game/rewards/chests/chest_slot_box.h"

#include <functional>
#include <span>

/// The rules of what a chest holds, over plain rows and a random source.
namespace ChestLoot {

/// How many items of a rarity there are.
using ItemCount = std::function<int(int rarity)>;

/// The card stacks of a chest, without its gold and without items: by rarity, smaller stacks first, and a hero's
/// stack last. A rarity never gets more stacks than it has items.
std::vector<ChestSlotBox> Roll(const ProjectVQ::Data::ChestLootData& row, const ItemCount& itemCount, bool anyHero,
                               engine::RandomSource& random);

/// What a candidate for a stack is matched on.
struct Candidate {
    int ID = 0;
    std::optional<ProjectVQ::Data::EquipmentType> kind; ///< An item's; none for a hero.
};

/// Each candidate's weight, in about ten thousand, under the rules. `hero` says which rules apply.
std::vector<int> Weights(std::span<const Candidate> candidates, bool hero, const PickUps& pickUps);

/// The index of the candidate that a draw over these weights takes; the first when they are all 0.
int PickByWeight(std::span<const int> weights, engine::RandomSource& random);

/// Joins the later stacks of an item into its first one. The gold at position 0 is left alone.
void MergeSameItems(std::vector<ChestSlotBox>& boxes);

} // namespace ChestLoot
