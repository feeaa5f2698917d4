/*
 * Puts ability rows on the cards of a spawned trait view and checks how the hero's combat value
 * follows. The flow runs from a card's ReferenceAbilityData through AddSpecialAbi or
 * RemoveSpecialAbi to GetValueFromCombatUnit. Sums are compared with a value read before the first
 * add, so the hero's own stat does not matter.
 */
#include "engine/assets/content.h"
#include "game/combat/characters/hero.h"
#include "game/core/data/combat_tables.h"
#include "game/progression/equipment/equipment_card.h"
#include "game/progression/heroes/hero_reset_point.h"
#include "game/progression/traits/trait_view_ui.h"
#include "game/ui/town/town.h"
#include "tests/game/town_test.h"

namespace {

using namespace engine;
using namespace ProjectVQ;

using Traits = tests::TownTest;

// The stat value is passed as text and the containers as one path string, the form in which the
// row holds them.
Data::AbilityData Trait(std::string tag, std::string value, std::string containers)
{
    Data::AbilityData ability;
    ability.AbilityName = std::move(tag);
    ability.Type = "Special";
    ability.MaxValueString = std::move(value);
    ability.SOPaths = std::move(containers);
    return ability;
}

TEST_F(Traits, ASlottedTraitAddsItsStatUntilTakenOutAndNamesAMissingContainer)
{
    const Ref<Node> view = Spawn(Content::Template("ui/progression/trait_view"), {.active = false});
    TraitViewUI& traits = view->Get<TraitViewUI>();
    const Ref<EquipmentCard> first = view->FindChild("Body/Slots/Slot1/Card")->Find<EquipmentCard>();
    const Ref<EquipmentCard> second = view->FindChild("Body/Slots/Slot2/Card")->Find<EquipmentCard>();
    // The space before the path and the ";\n" after it must be stripped, since the error below
    // names the bare path.
    const Data::AbilityData thorns = Trait("Thorn", "12", " abilities/none_such;\n");
    const Data::AbilityData harvest = Trait("Thorn", "5", "");
    const auto thornsOfHero = [] { return Hero::Instance->GetValueFromCombatUnit("Thorn"); };
    const int before = thornsOfHero();

    // The card is given the address of a local row, so the row has to outlive the card's use of
    // it.
    first->ReferenceAbilityData = &thorns;
    traits.AddSpecialAbi(first);
    EXPECT_TRUE(TookError("[TraitViewUI] can't find SO:abilities/none_such"));
    second->ReferenceAbilityData = &harvest;
    traits.AddSpecialAbi(second);
    // Both rows share the name Thorn and add up, 12 + 5 = 17. The container that was not found
    // does not keep the first row's stat from counting.
    EXPECT_EQ(thornsOfHero(), before + 17);

    traits.RemoveSpecialAbi(first);
    EXPECT_EQ(thornsOfHero(), before + 5);
    traits.RemoveSpecialAbi(first);
    EXPECT_EQ(thornsOfHero(), before + 5) << "a second take-out must not remove another slot's stat";
    traits.RemoveSpecialAbi(second);
    EXPECT_EQ(thornsOfHero(), before);
}

TEST_F(Traits, ASlottedTraitFollowsTheHeroThroughAResetAndASwitch)
{
    const Ref<Node> view = Spawn(Content::Template("ui/progression/trait_view"), {.active = true});
    TraitViewUI& traits = view->Get<TraitViewUI>();
    const Ref<EquipmentCard> slot = view->FindChild("Body/Slots/Slot1/Card")->Find<EquipmentCard>();
    const Data::AbilityData thorns = Trait("Thorn", "12", "");
    // Hero::Instance is read again on each call, so after the switch this asks the new hero.
    const auto thornsOfHero = [] { return Hero::Instance->GetValueFromCombatUnit("Thorn"); };
    const int before = thornsOfHero();
    slot->ReferenceAbilityData = &thorns;
    traits.AddSpecialAbi(slot);

    Hero::Instance->ResetPartsWithCurrentHeroInstance();
    EXPECT_EQ(thornsOfHero(), before + 12) << "a reset of the same hero";
    Town::Current()->heroResetPoint->Get<HeroResetPoint>().ChangeHero(1, 2);
    RunSeconds(1);
    // Stops here if the switch has not happened, because the next check would otherwise pass on
    // the old hero.
    ASSERT_EQ(Hero::Instance->dataSourceID, 2);
    EXPECT_EQ(thornsOfHero(), before + 12) << "the next hero";

    traits.RemoveSpecialAbi(slot);
    EXPECT_EQ(thornsOfHero(), before);
    // A trait still remembered after its removal would come back with this reset.
    Hero::Instance->ResetPartsWithCurrentHeroInstance();
    EXPECT_EQ(thornsOfHero(), before) << "a trait taken out stays out";
}

} // namespace
