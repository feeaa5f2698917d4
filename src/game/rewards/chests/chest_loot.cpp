/*
 * Works out what a chest holds: Roll turns a chest row into card stacks by rarity, Weights and
 * PickByWeight choose one candidate for a stack, and MergeSameItems joins stacks that ended up
 * with the same item. Merging therefore needs stacks whose items are already set. Draws use an
 * exclusive upper bound. The only state carried between calls is that of the random source passed
 * in, so adding, dropping or reordering a draw changes the results that follow.
 */
#include "game/rewards/chests/chest_loot.h"

#include "engine/base/math.h"
#include "game/core/game_properties.h"

#include <algorithm>
#include <numeric>

ENGINE_REGISTER(PickUp);

using namespace engine;
using namespace ProjectVQ::Data;
namespace Properties = ProjectVQ::GameProperties;

void PickUp::Describe(Type<PickUp>& type)
{
    type.Field("pickUpType", &PickUp::pickUpType);
    type.Field("pickID", &PickUp::pickID);
    type.Field("equipmentType", &PickUp::equipmentType);
    type.Field("pickUpRate", &PickUp::pickUpRate);
    type.Field("value", &PickUp::value);
}

namespace ChestLoot {

namespace {

constexpr int kPercent = 100;
constexpr int kTenThousand = 10000;

/// Card counts by rarity, the commons first: what `TotalCards` leaves beside the guaranteed and extra cards.
std::vector<int> CardCounts(const ChestLootData& row, RandomSource& random)
{
    std::vector<int> counts = row.GetGuaranteedCardsList();
    // A draw of 0 to 99 is below the chance in exactly that many cases, so 0 never adds the extras
    // and 100 always does.
    if (random.Int(0, kPercent) < row.ExtraCardChance) {
        const std::vector<int> extra = row.GetExtraCardRarityList();
        for (std::size_t rarity = 0; rarity < extra.size() && rarity < counts.size(); ++rarity) {
            counts[rarity] += extra[rarity];
        }
    }
    // This chance is in ten thousand, not percent. The extra card goes to the last entry, the
    // rarest one of the list.
    if (random.Int(0, kTenThousand) < row.LegendaryDroprate && !counts.empty()) {
        ++counts.back();
    }
    // The commons take what is left and go in front, so from here on index 0 is common and the
    // listed rarities start at 1. With 20 cards and a list of 4, 1, 0 the result is 15, 4, 1, 0.
    counts.insert(counts.begin(), row.TotalCards - std::accumulate(counts.begin(), counts.end(), 0));
    return counts;
}

/// Tries `attempts` times to halve one of the first stacks into a new one of its rarity.
void Split(std::vector<ChestSlotBox>& boxes, std::vector<int>& stacksOfRarity, const ItemCount& itemCount, int attempts,
           RandomSource& random)
{
    // Only the stacks present at the start can be chosen; halves added below lie past this bound
    // and are not split again.
    const int original = Count(boxes);
    for (int attempt = 0; attempt < attempts; ++attempt) {
        ChestSlotBox& chosen = boxes[random.Int(0, original)];
        int& stacks = stacksOfRarity[chosen.type];
        // A single card can't be halved, and a further stack would need an item its rarity doesn't
        // have. The attempt is used up either way, so fewer stacks than asked for may result.
        if (chosen.amount < 2 || stacks >= itemCount(chosen.type)) {
            continue;
        }
        // The odd card stays with the chosen stack: 5 becomes 3 and 2. The chosen reference must
        // not be used after push_back, which may move the vector's storage.
        const int half = chosen.amount / 2;
        chosen.amount -= half;
        ++stacks;
        boxes.push_back({.type = chosen.type, .amount = half});
    }
}

} // namespace

std::vector<ChestSlotBox> Roll(const ChestLootData& row, const ItemCount& itemCount, bool anyHero, RandomSource& random)
{
    const std::vector<int> counts = CardCounts(row, random);
    std::vector<ChestSlotBox> boxes;
    std::vector<int> stacksOfRarity(counts.size(), 0);
    for (int rarity = 0; rarity < Count(counts); ++rarity) {
        // Rarities without cards get no stack, and a negative remainder of commons is dropped here
        // too.
        if (counts[rarity] >= 1) {
            boxes.push_back({.type = rarity, .amount = counts[rarity]});
            stacksOfRarity[rarity] = 1;
        }
    }
    const int made = Count(boxes);
    const int cap = std::min(row.TotalCards, Properties::treasureMaxCard);
    // The draw comes before the anyHero test, so the random source advances equally whether or not
    // there is a hero to give.
    const bool heroComes = random.Int(0, kTenThousand) < row.HeroDroprate && anyHero;
    const int fewest = std::max(made, Properties::treasureMinCard);
    // Without a stack there is nothing for Split to choose from, and a minimum above the cap
    // leaves no range to draw a target from.
    if (fewest <= cap && made > 0) {
        const int target = random.Int(fewest, cap + 1);
        // A hero's stack takes one place when the target is the cap. With 3 stacks made, a cap of
        // 6, a target of 6 and a hero, 2 attempts remain.
        const int attempts = target - made - (target == cap && heroComes ? 1 : 0);
        Split(boxes, stacksOfRarity, itemCount, attempts, random);
    }
    std::ranges::stable_sort(boxes, {}, [](const ChestSlotBox& box) { return std::pair(box.type, box.amount); });
    // Added after the sort, so that the hero stays last whatever its type field holds.
    if (heroComes) {
        boxes.push_back({.chestSlotBoxType = ChestSlotBoxType::hero, .amount = 1});
    }
    return boxes;
}

namespace {

bool Matches(const PickUp& rule, const Candidate& candidate, bool hero)
{
    switch (rule.pickUpType) {
    case PickUpType::HeroID:
        return hero && candidate.ID == rule.pickID;
    case PickUpType::EquipmentID:
        return !hero && candidate.ID == rule.pickID;
    case PickUpType::EquipmentType:
        return !hero && candidate.kind == rule.equipmentType;
    }
    return false;
}

/// The fixed weight of a matched candidate after one rule. A rule on a kind shares its raise among that kind's items.
int Apply(const PickUp& rule, int fixed, int ofKind)
{
    // A constant rule replaces a single candidate's weight but leaves a kind's weight as it is.
    // Otherwise the value is a percentage: 50 on a kind with 2 items gives each a factor of 1.25,
    // so 2500 becomes 3125. The division is sound because ofKind counts at least the candidate
    // being matched.
    const bool onKind = rule.pickUpType == PickUpType::EquipmentType;
    if (rule.pickUpRate == PickUpRate::Const) {
        return onKind ? fixed : rule.value;
    }
    const float raise = static_cast<float>(rule.value) * 0.01F;
    const float factor = (onKind ? raise / static_cast<float>(ofKind) : raise) + 1.0F;
    return Truncate(factor * static_cast<float>(fixed));
}

} // namespace

std::vector<int> Weights(std::span<const Candidate> candidates, bool hero, const PickUps& pickUps)
{
    const int count = Count(candidates);
    if (count == 0) {
        return {};
    }
    const int base = kTenThousand / count;
    std::vector<int> shares(count, 1);
    std::vector<int> fixed(count, 0);
    for (const auto& rule : pickUps) {
        if (!rule) {
            continue;
        }
        const auto ofKind = static_cast<int>(
            std::ranges::count_if(candidates, [&](const Candidate& c) { return Matches(*rule, c, hero); }));
        for (int index = 0; index < count; ++index) {
            if (!Matches(*rule, candidates[index], hero)) {
                continue;
            }
            // The first match moves a candidate from the shared rest to a fixed weight that starts
            // at the even base. Later matching rules then build on that weight, so the order of
            // the rules matters.
            if (fixed[index] == 0) {
                fixed[index] = base;
                shares[index] = 0;
            }
            fixed[index] = Apply(*rule, fixed[index], ofKind);
        }
    }
    const int rest = kTenThousand - std::accumulate(fixed.begin(), fixed.end(), 0);
    // Nothing is fixed, so the plain shares serve as weights; PickByWeight draws over their sum,
    // which need not be ten thousand.
    if (rest == kTenThousand) {
        return shares;
    }
    // The fixed weights have used up everything, and candidates without a rule keep a weight of 0.
    if (rest < 1) {
        return fixed;
    }
    const int shareSum = std::accumulate(shares.begin(), shares.end(), 0);
    std::vector<int> weights(count);
    for (int index = 0; index < count; ++index) {
        // The rest is split evenly in whole numbers. With 4 candidates and one raised to 3750, the
        // other three get 6250 / 3 = 2083 each, 9999 in all. The zero test avoids dividing when
        // every candidate is fixed.
        const int share = shareSum == 0 ? shares[index] : shares[index] * (rest / shareSum);
        weights[index] = share + fixed[index];
    }
    return weights;
}

int PickByWeight(std::span<const int> weights, RandomSource& random)
{
    int draw = random.Int(0, std::accumulate(weights.begin(), weights.end(), 0));
    for (int index = 0; index < Count(weights); ++index) {
        draw -= weights[index];
        // The strict comparison passes over weights of 0. With weights 2, 0, 3 a draw of 2 falls
        // to 0, stays there, and goes negative at index 2.
        if (draw < 0) {
            return index;
        }
    }
    // Also the answer for an empty list, where 0 is no valid index, so callers must have a
    // candidate.
    return 0;
}

void MergeSameItems(std::vector<ChestSlotBox>& boxes)
{
    const auto sameItem = [](const ChestSlotBox& a, const ChestSlotBox& b) {
        return a.chestSlotBoxType == ChestSlotBoxType::weapon && b.chestSlotBoxType == ChestSlotBoxType::weapon &&
               a.equip && b.equip && a.equip->ID == b.equip->ID;
    };
    for (std::size_t first = 1; first < boxes.size(); ++first) {
        // The index stays put after an erase, because the next stack has moved into that place.
        // Heroes and stacks without an item never match.
        for (std::size_t later = first + 1; later < boxes.size();) {
            if (sameItem(boxes[first], boxes[later])) {
                boxes[first].amount += boxes[later].amount;
                boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(later));
            } else {
                ++later;
            }
        }
    }
}

} // namespace ChestLoot
