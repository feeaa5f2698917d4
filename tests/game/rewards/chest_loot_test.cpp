/*
 * Drives the chest loot rules with scripted random draws, so that each outcome can be worked out
 * by hand. Roll turns a loot row into stacks by rarity, Weights and PickByWeight choose an item
 * for a stack, and MergeSameItems joins stacks that got the same item. The number and order of the
 * scripted draws must match what the code asks for; an added or moved draw shifts the meaning of
 * those after it.
 */
#include "game/rewards/chests/chest_loot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace engine;
using namespace ProjectVQ::Data;
using testing::ElementsAre;

// The part of a ChestSlotBox that Roll decides, with equality so that whole results can be
// compared at once.
struct Stack {
    int rarity = 0;
    int amount = 0;
    bool hero = false;
    bool operator==(const Stack&) const = default;
};

std::vector<Stack> Stacks(const std::vector<ChestSlotBox>& boxes)
{
    std::vector<Stack> stacks;
    for (const ChestSlotBox& box : boxes) {
        stacks.push_back({box.type, box.amount, box.chestSlotBoxType == ChestSlotBoxType::hero});
    }
    return stacks;
}

// The guaranteed text lists amounts from rarity 1 upwards, and commons fill what is left of the
// total: 5 cards with "2" give two of rarity 1 and three commons.
ChestLootData Row(int totalCards, std::string guaranteed, int heroDroprate = 0)
{
    ChestLootData row;
    row.TotalCards = totalCards;
    row.GuaranteedCards = std::move(guaranteed);
    row.ExtraCardRarity = "0";
    row.HeroDroprate = heroDroprate;
    return row;
}

// The draws are, in order: the extra cards, the legendary card, the hero, the number of stacks, and a stack for each
// split that is tried.
TEST(ChestRoll, FollowsTheScriptedDraws)
{
    struct Case {
        const char* what;
        ChestLootData row;
        int items; ///< Of every rarity.
        std::vector<int> draws;
        std::vector<Stack> stacks;
    };
    // A draw of 10 is under the chance of 50, so the extras "1;0;1" are added, and a draw of 0
    // adds a legendary. Rarity 3 then holds 1 + 1 = 2 cards, rarity 1 holds one, and 4 - 3 = 1
    // common remains.
    ChestLootData extras = Row(4, "0;0;0");
    extras.ExtraCardChance = 50;
    extras.ExtraCardRarity = "1;0;1";
    extras.LegendaryDroprate = 1;
    const std::vector<Case> cases{
        {"commons split once", Row(5, "2"), 2, {99, 9999, 9999, 3, 0}, {{0, 1}, {0, 2}, {1, 2}}},
        {"no split when it is not drawn", Row(5, "2"), 2, {99, 9999, 9999, 2}, {{0, 3}, {1, 2}}},
        {"three single cards cannot split", Row(3, "1;1;1"), 5, {99, 9999, 9999, 3}, {{1, 1}, {2, 1}, {3, 1}}},
        {"more guaranteed than total gives no commons", Row(3, "5"), 5, {99, 9999, 9999, 2, 0}, {{1, 2}, {1, 3}}},
        {"a rarity splits no further than its items", Row(3, "3"), 2, {99, 9999, 9999, 3, 0, 0}, {{1, 1}, {1, 2}}},
        {"extra and legendary cards", extras, 5, {10, 0, 9999, 3}, {{0, 1}, {1, 1}, {3, 2}}},
        {"a split try on a single card is spent", Row(4, "1"), 5, {99, 9999, 9999, 3, 1}, {{0, 3}, {1, 1}}},
    };
    // A split cuts one stack in two until the drawn number of stacks is reached. A try that lands
    // on a single card, or on a rarity that already has as many stacks as items, is used up
    // without a new draw.
    for (const auto& [what, row, items, draws, stacks] : cases) {
        SCOPED_TRACE(what);
        RandomSource random;
        for (const int draw : draws) {
            random.ScriptInts({draw});
        }
        const auto boxes = ChestLoot::Roll(row, [items](int /*rarity*/) { return items; }, true, random);
        EXPECT_EQ(Stacks(boxes), stacks);
    }
}

TEST(ChestRoll, LeavesRoomForTheHeroWithinTheCap)
{
    RandomSource random;
    // Ten cards are shown in at most seven stacks; the hero takes one of them.
    random.ScriptInts({0, 9999, 0, 7, 0, 0, 0, 0, 0});
    // The five common stacks add up to the ten cards of the row; the hero comes on top as a sixth
    // stack.
    const auto boxes = ChestLoot::Roll(Row(10, "0;0;0", 1), [](int) { return 10; }, true, random);
    EXPECT_THAT(Stacks(boxes),
                ElementsAre(Stack{0, 1}, Stack{0, 1}, Stack{0, 1}, Stack{0, 2}, Stack{0, 5}, Stack{0, 1, true}));
}

TEST(ChestRoll, GivesNoHeroWithoutHeroes)
{
    RandomSource random;
    random.ScriptInts({0, 9999, 0, 2});
    const auto boxes = ChestLoot::Roll(Row(2, "0"), [](int) { return 1; }, false, random);
    EXPECT_THAT(Stacks(boxes), ElementsAre(Stack{0, 2}));
}

// The defaults name item 1 and the weapon kind, so a case spells out just what differs.
std::shared_ptr<PickUp> Rule(PickUpType kind, PickUpRate rate, int value, int id = 1,
                             EquipmentType equipment = EquipmentType::Weapon)
{
    auto rule = std::make_shared<PickUp>();
    rule->pickUpType = kind;
    rule->pickUpRate = rate;
    rule->value = value;
    rule->pickID = id;
    rule->equipmentType = equipment;
    return rule;
}

TEST(ChestPickUps, WeighTheCandidates)
{
    using enum PickUpType;
    using enum PickUpRate;
    const std::vector<ChestLoot::Candidate> items{
        {1, EquipmentType::Weapon}, {2, EquipmentType::Shield}, {3, EquipmentType::Weapon}, {4, EquipmentType::Pet}};
    struct Case {
        const char* what;
        PickUps rules;
        bool hero;
        std::vector<int> weights;
    };
    // Once a rule applies, the weights share a whole of 10000. Fixing one item at 5000 leaves 5000
    // / 3 = 1666 for each other item. A raise of 100 doubles the base of 2500 to 5000; for a kind
    // the added 2500 is split over its two weapons, giving 3750 each. Fixed weights of 6000 twice
    // exceed the whole, and the rest get 0 instead of a negative weight.
    const std::vector<Case> cases{
        {"no rules", {}, false, {1, 1, 1, 1}},
        {"a fixed weight", {Rule(EquipmentID, Const, 5000)}, false, {5000, 1666, 1666, 1666}},
        {"a raise", {Rule(EquipmentID, Raise, 100)}, false, {5000, 1666, 1666, 1666}},
        {"fixed weights over the whole",
         {Rule(EquipmentID, Const, 6000), Rule(EquipmentID, Const, 6000, 2)},
         false,
         {6000, 6000, 0, 0}},
        {"a raise of a kind is shared", {Rule(EquipmentType, Raise, 100)}, false, {3750, 1250, 3750, 1250}},
        {"a fixed weight of a kind keeps the base",
         {Rule(EquipmentType, Const, 9000)},
         false,
         {2500, 2500, 2500, 2500}},
        {"an item's rule passes over heroes", {Rule(EquipmentID, Const, 5000)}, true, {1, 1, 1, 1}},
        {"a hero's rule", {Rule(HeroID, Const, 4000, 3)}, true, {2000, 2000, 4000, 2000}},
    };
    for (const auto& [what, rules, hero, weights] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(ChestLoot::Weights(items, hero, rules), weights);
    }
}

TEST(ChestPickUps, DrawByWeight)
{
    // The draw runs over the summed weights: 0 to 4 falls to index 1 and 5 to 9 to index 3, so
    // entries of weight 0 are passed over.
    const std::vector<int> weights{0, 5, 0, 5};
    for (const auto& [draw, index] : std::vector<std::pair<int, int>>{{0, 1}, {4, 1}, {5, 3}, {9, 3}}) {
        RandomSource random;
        random.ScriptInts({draw});
        EXPECT_EQ(ChestLoot::PickByWeight(weights, random), index) << draw;
    }
    RandomSource random;
    // With a sum of 0 there is nothing to draw from, and the first index is the answer.
    EXPECT_EQ(ChestLoot::PickByWeight(std::vector<int>{0, 0}, random), 0);
}

TEST(ChestPickUps, SameItemsAreJoinedIntoTheFirst)
{
    EquipmentData sword;
    sword.ID = 7;
    EquipmentData shield;
    shield.ID = 8;
    // The first box is gold and has no item, so it must stay apart. The second sword's 3 go to the
    // first one's 2, and the order of the remaining boxes is kept.
    std::vector<ChestSlotBox> boxes{{.amount = 40},
                                    {.equip = &sword, .amount = 2},
                                    {.equip = &shield, .amount = 1},
                                    {.equip = &sword, .amount = 3}};
    ChestLoot::MergeSameItems(boxes);
    EXPECT_THAT(boxes, ElementsAre(ChestSlotBox{.amount = 40}, ChestSlotBox{.equip = &sword, .amount = 5},
                                   ChestSlotBox{.equip = &shield, .amount = 1}));
}

} // namespace
