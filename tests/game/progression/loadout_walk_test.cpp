/*
 * Plays a long random walk over the hero's loadout in the town and checks the game's state against
 * a small model of it. Each step moves, adds or salvages a rune, changes gear, switches the hero
 * or strips the hero bare to compare stats. The set of owned rune ids is the model: after each
 * step the equipper must hold just those runes, each in a legal place. BareStats and PutAllBack
 * belong together, since the first takes everything off and the second restores it. At the end the
 * runes are saved and read back from the record.
 */
#include "engine/assets/content.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "game/cloudsave/branches/rune_modifiers.h"
#include "game/combat/characters/hero.h"
#include "game/core/data/combat_tables.h"
#include "game/core/data/rune_tables.h"
#include "game/core/startup/game_mananger.h"
#include "game/progression/equipment/equipment_view_ui.h"
#include "game/progression/heroes/hero_reset_point.h"
#include "game/progression/runes/rune_equiper.h"
#include "game/ui/town/town.h"
#include "tests/game/town_test.h"

#include <map>
#include <set>

namespace {

using namespace engine;
using namespace ProjectVQ;
using namespace ProjectVQ::Data;
using Rune = RuneEquiper::Rune;

using LoadoutWalk = tests::TownTest;

// Width and height in cells: a page is 6 by 5, the equip grid 4 by 6.
constexpr CoordinateData kPage{6, 5};
constexpr CoordinateData kGrid{4, 6};

// Asks the game afresh on each call, because a reference kept over a switch of hero would point to
// the equipper that was replaced.
RuneEquiper& Equiper()
{
    return *GameMananger::Instance().Equiper;
}

/// A rune of a shape of the table, whose cells add plain stats, so that what it gives can all be taken back.
Rune RandomRune(RandomSource& random)
{
    std::vector<const AbilityData*> plain;
    for (const AbilityData& ability : AllRows<AbilityData>()) {
        if (!ability.IsSpecial()) {
            plain.push_back(&ability);
        }
    }
    const auto shapes = AllRows<RuneShapeData>();
    // The upper bound of Int is exclusive, so Count(shapes) as the bound picks a valid index and
    // an empty table would leave nothing to pick.
    const RuneShapeData& shape = shapes[random.Int(0, Count(shapes))];
    auto rune = std::make_shared<RuneData>();
    rune->UID = NewGuid();
    rune->RaritySettingID = 1;
    // The rune gets the mode being played, as runes of another mode neither give stats nor block a
    // cell.
    rune->Mode = GameMananger::Instance().Mode();
    for (int slot = 0; slot < shape.GetLength(); ++slot) {
        const std::vector<int> offset = StrictIntegers(shape.GetCoord(slot));
        const auto& cell = rune->AbilityInstance.emplace_back(std::make_shared<AbilityInstance>());
        // Few kinds of ability, so that cells chain often.
        cell->AbilitySourceID = plain[random.Int(0, std::min(Count(plain), 3))]->ID;
        cell->CoordinateData = CoordinateData{At(offset, 0), At(offset, 1)};
        cell->InstancePersent = random.Float(0, 1);
    }
    return rune;
}

/// Every stat of the hero but those that keep moving: its health, which follows its maximum by share, and its mana.
std::map<std::string, int> StatsOfHero()
{
    std::map<std::string, int> stats;
    const CombatUnit& unit = *Hero::Instance->GetCombatUnit();
    for (const auto& fields : {unit.GetAllBaseStatsFields(false), unit.GetAllTempFields(false)}) {
        for (const CombatUnit::Field& field : fields) {
            if (field->tag != Const::HP && field->tag != "Mana") {
                // The value is read by tag and not from the field, so a tag that occurs among both
                // the base and the temporary fields is written twice with the same number.
                stats[field->tag] = unit.GetValue(field->tag);
            }
        }
    }
    return stats;
}

/// What the hero has with nothing on: no item and no rune on the grid. The runes stay where they are.
std::map<std::string, int> BareStats()
{
    // Strips the items first and the runes after them; PutAllBack goes the other way round. The
    // runes keep their page and anchor, which is what lets PutAllBack tell which of them were
    // worn.
    GetView<EquipmentViewUI>()->UnEquipAll();
    for (const Rune& rune : Equiper().info->AllRunes) {
        Equiper().RemoveAbilities(rune);
    }
    std::map<std::string, int> stats = StatsOfHero();
    // A stat that was raised and lowered again may leave a field at 0, while a hero who never had
    // it has no field. Without zeros the two compare as equal.
    std::erase_if(stats, [](const auto& stat) { return stat.second == 0; });
    return stats;
}

// Undoes BareStats and must only follow it; on a hero who still wears the runes it would add their
// stats a second time.
void PutAllBack()
{
    for (const Rune& rune : Equiper().info->AllRunes) {
        if (rune->InPageIndex == RuneData::kEquipGrid) {
            Equiper().SimpleAddStatsWithRune(rune);
        }
    }
    GetView<EquipmentViewUI>()->ReequipAll();
}

using Places = std::map<std::string, std::pair<int, CoordinateData>>;

/// Where each rune lies; fails on a rune held twice, two runes on one cell, or a rune off its grid or on a locked cell.
Places CheckedPlaces(const std::vector<int>& locked)
{
    Places places;
    // The key holds the page as well as the cell, so the same coordinate on two pages is no clash.
    std::set<std::pair<int, CoordinateData>> covered;
    for (const Rune& rune : Equiper().info->AllRunes) {
        EXPECT_TRUE(places.emplace(rune->UID, std::pair(rune->InPageIndex, *rune->InPageCoordinate)).second)
            << "rune " << rune->UID << " is held twice";
        // The anchor alone does not show whether a rune is inside, so the bounds are checked for
        // each of its cells, against the size of the grid or of a page.
        const CoordinateData size = rune->InPageIndex == RuneData::kEquipGrid ? kGrid : kPage;
        for (const CoordinateData cell : rune->GetAllCoordinate(*rune->InPageCoordinate)) {
            EXPECT_TRUE(cell.X >= 0 && cell.Y >= 0 && cell.X < size.X && cell.Y < size.Y);
            // Locks exist on the equip grid only and are numbered row by row at a width of 4: cell
            // {2, 3} is 2 + 4 * 3 = 14.
            EXPECT_TRUE(rune->InPageIndex != RuneData::kEquipGrid ||
                        std::ranges::count(locked, cell.X + 4 * cell.Y) == 0);
            EXPECT_TRUE(covered.emplace(rune->InPageIndex, cell).second) << "two runes share a cell";
        }
    }
    return places;
}

TEST_F(LoadoutWalk, RunesGearAndHeroSwitchesNeverLoseDoubleOrOverlapARuneAndLeaveNoStatBehind)
{
    const std::vector<std::string> items{"items/dawnblade", "items/grimcleaver", "items/galebow",  "items/tempest_orb",
                                         "items/aegis",     "items/ironcap",     "items/mailcoat", "items/cinderboots",
                                         "emberstone",      "frostshard",        "wisp/wisp"};
    const std::vector<int> heroes{1, 2, 3};
    EquipmentViewUI& screen = *GetView<EquipmentViewUI>();
    const std::vector<int> locked = Record().GetLockedSlotIndex();
    // The baseline for hero 1 is taken before the walk touches anything. Those of the other heroes
    // are recorded when they are first stripped.
    std::map<int, std::map<std::string, int>> bareByHero{{1, BareStats()}};
    PutAllBack();
    // The fixed seed makes the walk the same on each run, so the step number in a failure message
    // can be reached again.
    RandomSource random(11);
    std::set<std::string> owned;
    int chained = 0;
    int switches = 0;

    // CheckedPlaces only records failures, so HasFailure ends the walk at the step that broke a
    // rule and spares a flood of later messages.
    for (int step = 0; step < 400 && !HasFailure(); ++step) {
        // A switch of hero replaces the equipper and its runes.
        RuneEquiper::Runes& all = Equiper().info->AllRunes;
        // The values 0 to 11 weigh the moves: 0 and 1 add a rune, 2 to 4 equip one, 5 moves one to
        // a page, 6 salvages, 7 and 8 put on an item, 9 takes items off, 10 switches the hero and
        // 11 compares the bare stats. With no runes left, a rune is added whatever the number.
        const int choice = random.Int(0, 12);
        if (choice <= 1 || all.empty()) {
            const Rune rune = RandomRune(random);
            for (int page = 0; page < 3; ++page) {
                // Pages are tried in order. When none of the three has room, the new rune is
                // dropped without entering the list or the model.
                if (const auto anchor = RuneEquiper::TryGetFirstCoordinate(rune, kPage, page, all)) {
                    all.push_back(rune);
                    ASSERT_TRUE(Equiper().Unequip(rune, *anchor, page));
                    owned.insert(rune->UID);
                    break;
                }
            }
        } else if (const Rune rune = all[random.Int(0, Count(all))]; choice <= 4) {
            // Starting at -1 makes some anchors fall outside, and many others hit locks or other
            // runes. The result is ignored on purpose: accepted or refused, the move must leave a
            // state that passes the checks below.
            Equiper().Equip(rune, {random.Int(-1, kGrid.X), random.Int(-1, kGrid.Y)}, locked);
        } else if (choice == 5) {
            Equiper().Unequip(rune, {random.Int(-1, kPage.X), random.Int(-1, kPage.Y)}, random.Int(0, 3));
        } else if (choice == 6) {
            // A salvage, as the rune screen does it.
            if (rune->InPageIndex == RuneData::kEquipGrid) {
                Equiper().RemoveAbilities(rune);
            }
            // The stats come off while the rune is still known to be on the grid. Only once it has
            // left the list are the chains worked out again, so that its former neighbours no
            // longer count it.
            std::erase(all, rune);
            Equiper().UpdateAllMutiply();
            // The local shared pointer keeps the rune alive after the erase, so its id can still
            // be read.
            owned.erase(rune->UID);
        } else if (choice <= 8) {
            screen.EquipWeapon(Content::Template(items[random.Int(0, Count(items))]));
        } else if (choice == 9) {
            screen.UnEquipMainHand();
            screen.UnEquipOffHand();
            screen.UnEquipTalisman(random.Int(0, 2) == 0 ? "emberstone" : "frostshard");
            screen.UnEquipPet("wisp/wisp");
        } else if (choice == 10) {
            // The rune screen is closed whenever the hero can be switched, and closing it saved the runes.
            const Places before = CheckedPlaces(locked);
            // The save is started but not awaited, so the switch of hero may begin while it is
            // still under way.
            static_cast<void>(Equiper().info->SaveAllPageAndEquiped());
            const int hero = Hero::Instance->dataSourceID;
            std::vector<int> others = heroes;
            std::erase(others, hero);
            Town::Current()->heroResetPoint->Get<HeroResetPoint>().ChangeHero(hero, random.Pick(others));
            RunSeconds(0.5F);
            ++switches;
            EXPECT_EQ(CheckedPlaces(locked), before) << "the runes of the next hero, at step " << step;
        } else {
            const int hero = Hero::Instance->dataSourceID;
            const std::map<std::string, int> bare = BareStats();
            // The first visit to a hero stores its bare stats; on later visits the stored ones are
            // kept, and any difference means that a rune or an item left something behind.
            const auto [known, added] = bareByHero.try_emplace(hero, bare);
            EXPECT_EQ(bare, known->second) << "left behind on hero " << hero << " at step " << step;
            PutAllBack();
        }
        RunFrames(1);

        const Places places = CheckedPlaces(locked);
        std::set<std::string> held;
        for (const auto& [uid, place] : places) {
            held.insert(uid);
        }
        ASSERT_EQ(held, owned) << "step " << step;
        // Goes through Equiper() again and not through the reference taken at the top of the step,
        // which is stale after a switch of hero. Adds 1 when at least one cell is in a chain.
        chained += std::ranges::any_of(Equiper().info->AllRunes, [](const Rune& rune) {
            return std::ranges::any_of(rune->AbilityInstance, [](const auto& cell) { return cell->Mutiply > 1; });
        });
    }
    EXPECT_GT(chained, 50) << "the walk must reach the chains";
    EXPECT_GT(switches, 10);

    // A hero other than the first may be current without having been stripped during the walk, and
    // then there is nothing to compare. Nothing is put back here, because no stats are read after
    // this.
    if (const auto known = bareByHero.find(Hero::Instance->dataSourceID); known != bareByHero.end()) {
        EXPECT_EQ(BareStats(), known->second) << "at the end";
    }
    Await(Equiper().info->SaveAllPageAndEquiped());
    std::set<std::string> stored;
    for (const Rune& rune : Await(DBModifier::RuneModifier::LoadAll())) {
        stored.insert(rune->UID);
    }
    EXPECT_EQ(stored, owned) << "the record holds each rune once";
}

} // namespace
