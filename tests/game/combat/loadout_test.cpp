/*
 * Checks what putting items on and taking them off does to the hero: its stats, hands, renderers,
 * talismans, pets and orb casts. The tests equip shipped templates, or small ones written into the
 * content on the spot, and read the outcome back from the hero. Frames are run before checks on
 * things that settle later, such as a pet's appearance or a destroyed node. The walking pet has
 * its own fixture, because its test compares movement speeds and so needs character rows with
 * known ones.
 */
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/combat/characters/ally.h"
#include "game/combat/items/weapon.h"
#include "tests/game/combat/fighters_test.h"

namespace tests {
namespace {

using namespace engine;
using namespace ProjectVQ;

class LoadoutTest : public FightersTest {
protected:
    /// An item without a row, which therefore has the fallback's stat.
    static void Equip(const std::string& name, std::string_view slot)
    {
        // The doubled braces are fmt's escape: slot "bow" gives the text "Weapon: {equipSlot:
        // bow}".
        Content::AddFile("test/" + name + ".yaml", fmt::format("Weapon: {{equipSlot: {}}}", slot));
        Equipment().EquipWeapon(Content::Template("test/" + name));
    }

    // Counts the temp fields on the hero's combat unit. An item from Equip is expected to add one,
    // so the count tells how many such items are in force.
    std::size_t ItemStats() const { return m_hero->GetCombatUnit()->GetAllTempFields(false).size(); }
    const CharacterViewHandler& View() const { return *m_hero->characterViewHandler; }
};

TEST_F(LoadoutTest, ReequippingNeverStacksAndLeavesNothingBehind)
{
    // Counted while the starting item is still on. The same number at the end shows that neither
    // the re-equips nor the removal left a node directly under the hero.
    const int children = m_hero->GetNode().ChildCount();
    Equipment().ReequipAll();
    Equipment().ReequipAll();
    RunFrames(2);
    EXPECT_EQ(m_hero->mainHand->Row().ID, 21);
    // One AbilityValue on top of 10, although the item has been put on again twice: a re-equip
    // that kept the old stat would count it more than once.
    EXPECT_EQ(m_hero->GetValueFromCombatUnit(Const::Attack), 10 + m_hero->mainHand->Row().AbilityValue);
    EXPECT_EQ(m_hero->renderers.size(), 2);

    Equipment().UnEquipAll();
    RunFrames(2);
    EXPECT_FALSE(m_hero->mainHand);
    EXPECT_EQ(ItemStats(), 0);
    EXPECT_EQ(m_hero->renderers.size(), 1);
    EXPECT_EQ(m_hero->GetNode().ChildCount(), children);
}

TEST_F(LoadoutTest, EveryShippedItemFindsItsOwnRow)
{
    for (const auto& row : AllRows<Data::EquipmentData>()) {
        // With everything off first, exactly one item can be found below, so a leftover from the
        // previous row shows up as a wrong size.
        Equipment().UnEquipAll();
        Equipment().EquipWeapon(Content::Template(row.PrefabName));
        // A pet flies free of the hero, so only its list knows it.
        const auto items = row.Position == "Pet" ? m_hero->allPet : m_hero->GetNode().FindAllInChildren<Weapon>();
        ASSERT_EQ(items.size(), 1) << row.Name;
        EXPECT_EQ(items.front()->Row().ID, row.ID);
    }
}

TEST_F(LoadoutTest, TwoHandedItemsAndTheOffHandDisplaceEachOther)
{
    for (const char* slot : {"twoHandedSword", "twoHandedStaff", "bow"}) {
        SCOPED_TRACE(slot);
        Equip("Dagger", "mainHand");
        Equip("Globe", "orb");
        EXPECT_EQ(ItemStats(), 2);

        Equip(slot, slot);
        // The same two-handed item again must replace itself. The dagger and the globe have gone
        // too, so one stat remains where three or four would mean that something stacked.
        Equip(slot, slot);
        RunFrames();
        EXPECT_FALSE(m_hero->offHand);
        EXPECT_EQ(ItemStats(), 1);

        Equip("Buckler", "shield");
        RunFrames();
        EXPECT_FALSE(m_hero->mainHand);
        EXPECT_FALSE(m_hero->offHand) << "only an orb is cast with";
        // Both hand fields are empty here, so this count is what shows that the shield is worn and
        // the two-handed item is gone.
        EXPECT_EQ(ItemStats(), 1);
    }
}

TEST_F(LoadoutTest, ArmourTalismansAndPetsComeOffOneByOne)
{
    Equip("Mail", "armor");
    Equip("Charm", "talisman");
    Equip("Idol", "talisman");
    Equip("Owl", "pet");
    // A Ref can still be tested after its node is destroyed, which the check after UnEquipPet
    // depends on.
    const Ref<Node> pet = m_hero->allPet.at(0)->GetNode();
    EXPECT_FALSE(View().defaultArmor->IsActive());
    EXPECT_FALSE(pet->IsActive());
    RunFrames(2);
    EXPECT_TRUE(pet->IsActive());

    Equipment().UnEquipArmor();
    // The names passed here differ from the equipped ones in case, a leading space and a trailing
    // path part, and must still find their items.
    Equipment().UnEquipTalisman(" CHARM");
    Equipment().UnEquipPet("Owl/Template");
    RunFrames();
    EXPECT_TRUE(View().defaultArmor->IsActive());
    EXPECT_FALSE(pet);
    ASSERT_EQ(m_hero->allTalisman.size(), 1);
    EXPECT_EQ(m_hero->allTalisman[0]->GetNode().Name(), "Idol(Clone)");
    EXPECT_EQ(ItemStats(), 1);
}

TEST_F(LoadoutTest, ARevivedHeroIsFilledToWhatItsItemsGive)
{
    // Row 21 is the one the hero's main hand carries, so reloading the table changes an item
    // already worn. Of the 250 expected below, 50 come from this row.
    Content::AddFile("StaticData/EquipmentData.json",
                     R"([{"ID": 21, "PrefabName": "items/dawnblade", "AbilityName": "MaxHP", "AbilityValue": 50}])");
    GameManager::Instance().GameDataManager.Clear();
    Data::LoadStaticTables();
    m_hero->Revive();
    EXPECT_EQ(Stat(*m_hero, Const::HP).Value(), 250);
}

TEST_F(LoadoutTest, AnOrbFiresEachStepOnceAsItsCastGetsThere)
{
    Content::AddFile("test/Globe.yaml", R"(
        Weapon:
          equipSlot: orb
          trigger: CastOffHand
          offHandAnimClip: bomb
          offHandEventContainer: [{normalizedTime: 0.2, eZEvent: Early}, {normalizedTime: 0.6, eZEvent: Late}]
        children:
          Early: {ESetHeroMana: {amount: -200}}
          Late: {ESetHeroMana: {amount: -100}}
    )");
    Equipment().EquipWeapon(Content::Template("test/Globe"));
    Stat(*m_hero, Const::GainMana).Set(-10);
    StatsField& mana = Stat(*m_hero, Const::Mana).Set(400);
    Weapon& orb = *m_hero->offHand;

    orb.PrepSpell();
    // 0.4 lies between the steps at 0.2 and 0.6, so just Early has fired: 400 - 200 = 200. Late
    // then takes it to 100. A step that fired again in a later frame would leave less.
    ASSERT_TRUE(RunUntil([&orb] { return orb.myCurrentOffhandNormalizedTime > 0.4F; }, 2));
    EXPECT_EQ(mana.Value(), 200);
    ASSERT_TRUE(RunUntil([&orb] { return !orb.castingOffhand; }, 2));
    EXPECT_EQ(mana.Value(), 100);
}

TEST_F(LoadoutTest, AnOrbPutsItsClipInTheHerosCustomPlaceAndKeepsWhatWasThere)
{
    Content::AddFile("test/Globe.yaml", "Weapon: {equipSlot: orb, offHandAnimClip: bomb}");
    Equipment().EquipWeapon(Content::Template("test/Globe"));
    Weapon& orb = *m_hero->offHand;
    EXPECT_EQ(m_hero->animator->Controller(), orb.animatorOverrideController);

    Weapon::AnimationClipOverrides& before = orb.clipOverrides;
    ASSERT_GT(before.pairs.size(), 1);
    EXPECT_EQ(before["CustomAnimation"], nullptr);
    const auto clip = View().GetOffHandAnimClip(OffHandAnimClip::bomb);
    before.Set("CustomAnimation", clip);
    before.Set("NoSuchClip", clip);
    EXPECT_EQ(before["CustomAnimation"], clip);
    EXPECT_EQ(before["NoSuchClip"], nullptr);
    // One match among several pairs: setting an unknown name must neither add a pair nor overwrite
    // another clip's place.
    EXPECT_EQ(std::ranges::count(before.pairs | std::views::values, clip), 1);
}

/// The owlet as it ships, with a row like its own.
class WalkingPetTest : public FightersTest {
protected:
    // The hero's row and row 154 differ in MovementSpeed, 150 against 140, so the check on the
    // agent's speed can tell whose pace the pet keeps.
    WalkingPetTest()
        : FightersTest(R"([
            {"ID": 1, "HP": 200, "Attack": 10, "MovementSpeed": 150},
            {"ID": 100, "Camp": 1},
            {"ID": 154, "HP": 100, "MovementSpeed": 140, "Camp": 2},
            {"ID": 900, "HP": 100, "Attack": 20, "Camp": 1}])")
    {
    }

    // Worked out afresh on each call, so a wait that uses it follows the hero if it moves or
    // turns.
    Vec3 BehindTheHero() const { return m_hero->Position() - m_hero->GetNode().Forward() * 1.5F; }
};

TEST_F(WalkingPetTest, TheOwletWalksAfterTheHeroAtItsPaceAndLeavesWithItsCard)
{
    const Enemy& foe = AddEnemy({4, 0, -4});
    Equipment().EquipWeapon(Content::Template("owlet/owlet"));
    const Ref<Node> owlet = m_hero->allPet.at(0)->GetNode();
    m_hero->agent->Warp({-6, 0, -3});
    ASSERT_TRUE(RunUntil([&] { return Distance(owlet->Position(), BehindTheHero()) < 0.4F; }, 5));
    const auto& pet = owlet->Get<Ally>();
    EXPECT_FLOAT_EQ(pet.agent->Speed(), 6) << "the hero's pace";
    EXPECT_NE(pet.target.Get(), &foe) << "it would mark the hero's foes";
    EXPECT_FALSE(owlet->FindInChildren<Collider>(Search::All)) << "a blow could find it";

    Equipment().UnEquipPet("owlet/owlet");
    RunFrames();
    EXPECT_FALSE(owlet);
}

} // namespace
} // namespace tests
