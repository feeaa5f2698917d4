/*
 * Tests the rune equipper from the bare placement rules up to saving. RuneFit calls the static
 * placement functions on hand-made runes; RuneGrid puts an equipper on a fighter in the arena and
 * reads the stats and triggered effects; RuneSave checks what reaches the record and the loading
 * screen. Runes are shared pointers, so a rune in the list, in a test's local and in the equipper
 * is one object. A rune is put into the info's list before it is equipped, since the list is what
 * overlaps, chains and saves are worked out from.
 */
#include "engine/base/text.h"
#include "game/core/data/static_tables.h"
#include "game/progression/runes/rune_equiper.h"
#include "tests/game/cloudsave/cloud_save_test.h"
#include "tests/game/combat/arena_test.h"

#include <map>
#include <set>

namespace {

using namespace engine;
using namespace ProjectVQ;
using namespace ProjectVQ::Data;
using Rune = RuneEquiper::Rune;

// Each gives 10.
constexpr int kAttack = 1;
constexpr int kHealth = 2;
// Special abilities: the first carries an effect on hits, the second effects on being put on and
// taken off. The numbers match the IDs in RuneGrid's table.
constexpr int kEcho = 3;
constexpr int kParting = 4;
// Has no row in RuneGrid's table, for the case of a cell whose ability is not known.
constexpr int kUnknown = 99;

constexpr CoordinateData kPage{6, 5};
constexpr CoordinateData kGrid{4, 6};

// The offsets count from the rune's anchor and may be negative. The rune has no page or place yet;
// Placed or the equipper gives it one.
Rune MakeRune(std::initializer_list<std::pair<int, CoordinateData>> cells)
{
    auto rune = std::make_shared<RuneData>();
    rune->UID = NewGuid();
    rune->RaritySettingID = 1;
    for (const auto& [ability, offset] : cells) {
        const auto& cell = rune->AbilityInstance.emplace_back(std::make_shared<AbilityInstance>());
        cell->AbilitySourceID = ability;
        cell->CoordinateData = offset;
    }
    return rune;
}

// Writes the place straight into the rune, past the equipper, so nothing is checked and no stats
// are given. The rune passed in is itself changed, not a copy.
Rune Placed(Rune rune, int page, CoordinateData anchor)
{
    rune->InPageIndex = page;
    rune->InPageCoordinate = anchor;
    return rune;
}

using RuneFit = tests::WorldTest;

TEST_F(RuneFit, BoundsLocksAndOtherRunesOfThePageAndMode)
{
    // At its anchor {1, 1} the hook covers {1, 1}, {0, 2} and {2, 0}, so it reaches beyond the
    // anchor to the left, to the right, upwards and downwards.
    const Rune hook = Placed(MakeRune({{kAttack, {0, 0}}, {kAttack, {-1, 1}}, {kAttack, {1, -1}}}), 0, {1, 1});
    const Rune otherMode = Placed(MakeRune({{kAttack, {}}}), 0, {1, 3});
    otherMode->Mode = "Hard";
    const RuneEquiper::Runes all{hook, otherMode, Placed(MakeRune({{kAttack, {}}}), 0, {3, 1}),
                                 Placed(MakeRune({{kAttack, {}}}), 1, {2, 3}), MakeRune({{kAttack, {}}})};
    // Cell {1, 5} of a grid 4 wide, which gives 21.
    const std::vector locked{1 + 4 * 5};

    // The anchor often lies inside while another cell decides. At {0, 1} a cell falls on {-1, 2};
    // at {3, 3} on {4, 2}; at {2, 2} on {3, 1}, where another rune lies; at {2, 4} on the locked
    // {1, 5}. Its own place fits because a rune does not block itself.
    const std::tuple<CoordinateData, bool, const char*> cases[] = {
        {{1, 1}, true, "its own place"}, {{0, 1}, false, "left"},          {{3, 3}, false, "right"},
        {{1, 0}, false, "top"},          {{1, 5}, false, "bottom"},        {{2, 2}, false, "on another"},
        {{2, 4}, false, "locked"},       {{1, 3}, true, "another mode's"}, {{2, 3}, true, "another page's"},
    };
    for (const auto& [anchor, fits, why] : cases) {
        EXPECT_EQ(RuneEquiper::IsCanPutIn(hook, anchor, kGrid, 0, all, locked), fits) << why;
    }
    EXPECT_FALSE(RuneEquiper::IsCanPutIn(nullptr, {}, kGrid, 0, all));
}

TEST_F(RuneFit, APageFillsColumnByColumnUntilNothingFits)
{
    // The second cell lies one to the left of the anchor, so column 0 is impossible and {1, 0} is
    // the first place that fits.
    EXPECT_EQ(RuneEquiper::TryGetFirstCoordinate(MakeRune({{kAttack, {0, 0}}, {kAttack, {-1, 1}}}), kPage, 0, {}),
              CoordinateData(1, 0));
    RuneEquiper::Runes all;
    for (int index = 0; index < kPage.X * kPage.Y; ++index) {
        const Rune rune = MakeRune({{kAttack, {}}});
        const auto anchor = RuneEquiper::TryGetFirstCoordinate(rune, kPage, 0, all);
        // Rows run fastest: with 5 rows, index 7 lands on column 7 / 5 = 1, row 7 % 5 = 2. The
        // loop fills the 30 cells, so the search after it must find nothing.
        ASSERT_EQ(anchor, CoordinateData(index / kPage.Y, index % kPage.Y));
        all.push_back(Placed(rune, 0, *anchor));
    }
    EXPECT_FALSE(RuneEquiper::TryGetFirstCoordinate(MakeRune({{kAttack, {}}}), kPage, 0, all));
}

class RuneGrid : public tests::ArenaTest {
protected:
    RuneGrid()
    {
        // Minimum and maximum are both 10, so the roll of a cell does not matter. The first
        // special's path holds a space, a line break and empty entries, and must still lead to
        // "on_hit". "lost" has no file on purpose.
        Content::AddFile("abilities.json", R"([
            {"ID": 1, "Type": "Attack", "MinValueString": "10", "MaxValueString": "10"},
            {"ID": 2, "Type": "MaxHP", "MinValueString": "10", "MaxValueString": "10"},
            {"ID": 3, "Type": "Special", "AbilityName": "Mark", "SOPaths": " on_\nhit;;", "MinValueString": "10", "MaxValueString": "10"},
            {"ID": 4, "Type": "Special", "AbilityName": "Part", "SOPaths": "on;lost;off", "MinValueString": "10", "MaxValueString": "10"}])");
        GameManager::Instance().GameDataManager.LoadGameData<AbilityData>("abilities");
        AddMarker("on_hit", "OnAttacked");
        AddMarker("on", "OnEquip");
        AddMarker("off", "OnUnequip");
        // The equipper was built on this same info object before the constructor's body ran, so
        // the sizes reach it through the shared pointer.
        m_info->EquipBagSize = kGrid;
        m_info->OwingBagSize = kPage;
    }

    // Writes a container whose single command adds 1 to FrenzyStack at the given timing, so the
    // stat counts how often the effect ran. The doubled braces are fmt's way to write a single
    // one.
    static void AddMarker(const std::string& path, std::string_view timing)
    {
        Content::AddFile(path + ".yaml", fmt::format(R"(SpecialAbilityCommandContainer: {{triggerTiming: {}, commands: [
            SpecialAbilityCommand_AddToBaseStats: {{tag: FrenzyStack, value: {{calculators: [Calculator_Const: 1]}}}}]}})",
                                                     timing));
    }

    // Lists the rune first and equips it second. No cell is locked, so a refusal here means a
    // mistake in the test's own layout.
    Rune Wear(const Rune& rune, CoordinateData anchor)
    {
        m_info->AllRunes.push_back(rune);
        EXPECT_TRUE(m_equiper->Equip(rune, anchor, {}));
        return rune;
    }

    Rune Wear(int ability, CoordinateData anchor) { return Wear(MakeRune({{ability, {}}}), anchor); }
    int Stat(std::string_view tag) const { return m_hero.GetValueFromCombatUnit(tag); }
    // The total less the fighter's base value leaves what the runes give.
    int AddedAttack() const { return Stat(Const::Attack) - m_hero.combatUnit->Base(Const::Attack).Value(); }

    // Sets the counter back before the blow, so marks from earlier blows or from equipping do not
    // count.
    int MarksOfOneBlow()
    {
        m_hero.combatUnit->Base(Const::FrenzyStack).Set(0);
        BoxOf(m_hero).DealDamageToTarget(m_foe);
        return Stat(Const::FrenzyStack);
    }

    Character& m_hero = Friend();
    Character& m_foe = Foe();
    std::shared_ptr<RuneEquiper::Info> m_info = std::make_shared<RuneEquiper::Info>();
    // Members are initialised in the order they are declared, so this has to stay below the hero
    // and the info that it takes.
    std::shared_ptr<RuneEquiper> m_equiper = std::make_shared<RuneEquiper>(m_info, m_hero.combatUnit);
};

TEST_F(RuneGrid, TouchingCellsOfOneStatAreEachWorthTheLengthOfTheirChain)
{
    Wear(MakeRune({{kAttack, {0, 0}}, {kAttack, {0, 1}}}), {0, 0});
    Wear(MakeRune({{kAttack, {0, 0}}, {kAttack, {0, 1}}}), {2, 0});
    Wear(kHealth, {1, 0});
    const Rune bridge = Wear(kAttack, {1, 2});
    // The two pairs have cells worth 20 each, and the bridge at {1, 2} meets them only at corners,
    // so it stays at 10: 90 in all.
    EXPECT_EQ(AddedAttack(), 2 * 20 + 2 * 20 + 10) << "corners do not chain";

    // The health rune is on {1, 0}, so the move is refused and the bridge stays where it was.
    EXPECT_FALSE(m_equiper->Equip(bridge, {1, 0}, {}));
    EXPECT_TRUE(m_equiper->Equip(bridge, {1, 1}, {}));
    // At {1, 1} the bridge joins both pairs into one chain of five, in which a cell is worth 5 *
    // 10 = 50: 250 in all.
    EXPECT_EQ(AddedAttack(), 5 * 50);

    EXPECT_TRUE(m_equiper->Unequip(bridge, {0, 0}, 2));
    EXPECT_EQ(AddedAttack(), 4 * 20);
    // Off the grid the cell must fall back to its plain roll, without the chain's factor.
    EXPECT_EQ(bridge->AbilityInstance[0]->GetTotal(), 10);
}

TEST_F(RuneGrid, CellsWithoutARowAndRunesOfOtherModesGiveNothing)
{
    Wear(MakeRune({{kUnknown, {0, 0}}, {kAttack, {1, 0}}, {kAttack, {2, 0}}, {kHealth, {3, 0}}}), {0, 0});
    const Rune foreign = MakeRune({{kAttack, {}}});
    foreign->Mode = "Hard";
    Wear(foreign, {1, 1});
    m_equiper->UpdateAllMutiply();

    // The two attack cells chain to 2 * 20. Had the foreign rune at {1, 1} joined them, three
    // cells at 30 would give 90. The unknown cell beside them gives nothing and does no harm to
    // its neighbours.
    EXPECT_EQ(AddedAttack(), 40);
    EXPECT_EQ(Stat(Const::MaxHP), m_hero.combatUnit->Base(Const::MaxHP).Value() + 10);
}

TEST_F(RuneGrid, TheShareOfHealthIsKeptAlsoWhenAChainShrinks)
{
    m_hero.combatUnit->Base(Const::MaxHP).Set(100);
    m_hero.combatUnit->Base(Const::HP).Set(50);
    Wear(kHealth, {0, 0});
    const Rune second = Wear(kHealth, {1, 0});
    // Two chained health cells add 2 * 20 to the maximum of 100, and half health stays half: 70 of
    // 140. When one leaves, the other shrinks to 10, hence 55 of 110.
    EXPECT_EQ(std::pair(Health(m_hero), Stat(Const::MaxHP)), std::pair(70, 140));

    m_equiper->Unequip(second, {0, 0}, 0);
    EXPECT_EQ(std::pair(Health(m_hero), Stat(Const::MaxHP)), std::pair(55, 110));
}

TEST_F(RuneGrid, ASharedTriggeredAbilityActsOncePerHitUntilItsLastRuneIsOff)
{
    const Rune first = Wear(kEcho, {0, 0});
    const Rune second = Wear(kEcho, {1, 0});
    // The stat of a shared special does chain, 2 * 20, while its effect on a hit still runs once
    // and not once per rune.
    EXPECT_EQ(Stat("Mark"), 40);
    EXPECT_EQ(MarksOfOneBlow(), 1);
    m_equiper->Unequip(first, {0, 0}, 0);
    EXPECT_EQ(MarksOfOneBlow(), 1);
    m_equiper->Unequip(second, {1, 0}, 0);
    EXPECT_EQ(MarksOfOneBlow(), 0);
    // Once the last rune is off, no temporary field may remain, not even one at 0.
    EXPECT_THAT(m_hero.combatUnit->GetAllTempFields(false), testing::IsEmpty());
}

TEST_F(RuneGrid, AnEquipperThatIsDroppedSilencesOnlyItsOwnAbilities)
{
    const Rune rune = Wear(kEcho, {0, 0});
    // The exchange keeps the old equipper alive until the new one has added its abilities. That
    // order matters: dropping the old one afterwards must leave the effect that the new one
    // registered.
    auto old = std::exchange(m_equiper, std::make_shared<RuneEquiper>(m_info, m_hero.combatUnit));
    // A copy stands for the same rune loaded anew, so the two equippers do not share one object.
    m_equiper->SimpleAddStatsWithRune(rune->GetCopy());
    old.reset();
    EXPECT_EQ(MarksOfOneBlow(), 1);
    m_equiper.reset();
    EXPECT_EQ(MarksOfOneBlow(), 0);
}

TEST_F(RuneGrid, AbilitiesOfEquippingRunOnceAndAMissingOneIsPassedOver)
{
    Wear(kEcho, {0, 0});
    const Rune rune = Wear(kParting, {1, 0});
    EXPECT_TRUE(TookError("can't find SO:lost"));
    // The two specials lie side by side but are of different kinds, so neither raises the other.
    EXPECT_EQ(Stat("Part"), 10) << "unlike specials do not chain";
    EXPECT_EQ(Stat(Const::FrenzyStack), 1);
    m_equiper->Unequip(rune, {0, 0}, 0);
    // The first call takes the rune off the grid and runs its "off" effect. The second only moves
    // it within the page and must not run the effect again, so the count goes from 1 to 2 and not
    // to 3.
    m_equiper->Unequip(rune, {1, 0}, 0);
    EXPECT_EQ(Stat(Const::FrenzyStack), 2);
}

/// What the hero should get from the runes on the grid, found without the equipper: each attack cell is worth its roll
/// times the size of the group of attack cells that it touches through edges.
int ExpectedAttack(const RuneEquiper::Runes& runes)
{
    std::map<CoordinateData, bool> attack; // By cell of the grid: whether it holds an attack cell.
    for (const Rune& rune : runes) {
        if (rune->InPageIndex == RuneData::kEquipGrid) {
            for (const auto& cell : rune->AbilityInstance) {
                // Other cells are stored as false; the search below passes through cells with true
                // only.
                attack[*rune->InPageCoordinate + cell->Offset()] = cell->AbilitySourceID == kAttack;
            }
        }
    }
    int total = 0;
    for (const auto& [start, isAttack] : attack) {
        if (!isAttack) {
            continue;
        }
        std::vector<CoordinateData> group{start};
        // The group grows while it is searched, so the loop goes by index; an iterator could be
        // invalidated by push_back. The count check keeps a cell from being entered twice, which
        // also ends the loop.
        for (int next = 0; next < Count(group); ++next) {
            for (const CoordinateData step : {CoordinateData{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const CoordinateData near = group[next] + step;
                if (attack.contains(near) && attack.at(near) && std::ranges::count(group, near) == 0) {
                    group.push_back(near);
                }
            }
        }
        // The group is found afresh from each of its cells, so a group of three adds 30 three
        // times, 90 in all.
        total += 10 * Count(group);
    }
    return total;
}

TEST_F(RuneGrid, RandomMovesNeverLoseDoubleOrOverlapARuneAndLeaveNoStatBehind)
{
    RandomSource random(7);
    const auto randomRune = [&] {
        static constexpr std::array<std::array<CoordinateData, 3>, 3> kShapes{{
            {{{0, 0}, {1, 0}, {0, 1}}},
            {{{0, 0}, {-1, 1}, {0, 1}}},
            {{{0, 0}, {0, 1}, {0, 2}}},
        }};
        const auto& shape = kShapes[random.Int(0, Count(kShapes))];
        // Takes the first one to three cells of the shape. Cut to two cells, the second shape
        // touches itself only at a corner and so does not chain within itself.
        const int cells = random.Int(1, 4);
        Rune rune = MakeRune({});
        for (int cell = 0; cell < cells; ++cell) {
            auto& added = rune->AbilityInstance.emplace_back(std::make_shared<AbilityInstance>());
            added->AbilitySourceID = random.Int(0, 3) == 0 ? kHealth : kAttack;
            added->CoordinateData = shape[cell];
        }
        return rune;
    };
    const auto anywhere = [&](const CoordinateData size) {
        // Gives anchors from one before the first cell to one past the last, so both edges are
        // overstepped at times.
        return CoordinateData{random.Int(-1, size.X + 1), random.Int(-1, size.Y + 1)};
    };
    std::vector<int> locked;
    // Leaves the cells 0 to 13 free: three full rows and the first two cells of the fourth. The
    // small space makes runes touch and collide often.
    for (int cell = 14; cell < kGrid.X * kGrid.Y; ++cell) {
        locked.push_back(cell);
    }

    std::set<std::string> owned;
    int chained = 0; // Steps that ended with a chain on the grid, lest the walk never reach the rules that matter.
    for (int step = 0; step < 600; ++step) {
        // One in five adds a rune, one salvages, one moves to a page, and the remaining two equip,
        // so that the grid stays busy.
        const int choice = random.Int(0, 5);
        RuneEquiper::Runes& all = m_info->AllRunes;
        if (choice == 0 || all.empty()) {
            const Rune rune = randomRune();
            for (int page = 0; page < 3; ++page) {
                if (const auto anchor = RuneEquiper::TryGetFirstCoordinate(rune, kPage, page, all)) {
                    all.push_back(rune);
                    ASSERT_TRUE(m_equiper->Unequip(rune, *anchor, page));
                    owned.insert(rune->UID);
                    break;
                }
            }
        } else if (const Rune rune = all[random.Int(0, Count(all))]; choice == 1) {
            // Stats come off before the rune leaves the list, and the chains are renewed only
            // after it has gone; otherwise its neighbours would still be counted with it.
            m_equiper->RemoveAbilities(rune);
            std::erase(all, rune);
            owned.erase(rune->UID);
            m_equiper->UpdateAllMutiply();
        } else if (choice == 2) {
            // A refused move is as welcome as one that succeeds, so the result is not looked at;
            // the checks below must hold for both.
            m_equiper->Unequip(rune, anywhere(kPage), random.Int(0, 3));
        } else {
            m_equiper->Equip(rune, anywhere(kGrid), locked);
        }

        std::set<std::string> uids;
        std::map<std::pair<int, CoordinateData>, std::string> covered;
        for (const Rune& rune : all) {
            ASSERT_TRUE(uids.insert(rune->UID).second) << "rune " << rune->UID << " is held twice";
            const CoordinateData size = rune->InPageIndex == RuneData::kEquipGrid ? kGrid : kPage;
            for (const CoordinateData cell : rune->GetAllCoordinate(*rune->InPageCoordinate)) {
                ASSERT_TRUE(cell.X >= 0 && cell.Y >= 0 && cell.X < size.X && cell.Y < size.Y) << "step " << step;
                ASSERT_TRUE(rune->InPageIndex != RuneData::kEquipGrid ||
                            std::ranges::count(locked, cell.X + 4 * cell.Y) == 0);
                ASSERT_TRUE(covered.emplace(std::pair(rune->InPageIndex, cell), rune->UID).second)
                    << "two runes share a cell at step " << step;
            }
        }
        ASSERT_EQ(uids, owned) << "step " << step;
        // The expected sum is worked out from the places of the runes alone, so an error in how
        // the equipper adds or takes back shows at the step that made it.
        ASSERT_EQ(AddedAttack(), ExpectedAttack(all)) << "step " << step;
        chained += std::ranges::any_of(all, [](const Rune& rune) {
            return std::ranges::any_of(rune->AbilityInstance, [](const auto& cell) { return cell->Mutiply > 1; });
        });
    }
    EXPECT_GT(chained, 100);

    // The list is emptied before the runes are taken off one by one. Adding and taking back must
    // cancel out exactly, leaving just the base values.
    for (const Rune& rune : std::exchange(m_info->AllRunes, {})) {
        m_equiper->RemoveAbilities(rune);
    }
    EXPECT_EQ(AddedAttack(), 0);
    EXPECT_EQ(Stat(Const::MaxHP), m_hero.combatUnit->Base(Const::MaxHP).Value());
}

class RuneSave : public tests::CloudSaveTest {
protected:
    RuneSave()
    {
        LoadStaticTables();
        Overlay().root = Node::Create("Overlay");
        Overlay().simpleSaveRoot = Node::Create("Saving");
        // Placed by hand, without an equipper, since saving needs only the list and the places.
        m_info->AllRunes = {Placed(MakeRune({{kAttack, {}}}), 0, {0, 0}), Placed(MakeRune({{kAttack, {}}}), 0, {1, 0})};
    }

    static UI::GeneralLoadingScreen& Overlay() { return *UI::GeneralLoadingScreen::Instance; }

    // Sorting makes the order of storage irrelevant. A list, unlike a set, keeps duplicates, so a
    // rune stored twice would make the comparison fail.
    static std::vector<std::string> IdsOf(const RuneEquiper::Runes& runes)
    {
        std::vector<std::string> ids;
        std::ranges::transform(runes, std::back_inserter(ids), &RuneData::UID);
        std::ranges::sort(ids);
        return ids;
    }

    std::shared_ptr<RuneEquiper::Info> m_info = std::make_shared<RuneEquiper::Info>();
};

TEST_F(RuneSave, TheRecordAndItsCacheEndWithJustTheWorkingRunes)
{
    Await(m_info->SaveAllPageAndEquiped());
    // After the first save one rune is swapped for a new one, so the second save meets a stale
    // rune to remove, a new one to add and one that stays.
    m_info->AllRunes[0] = Placed(MakeRune({{kHealth, {}}}), RuneData::kEquipGrid, {0, 0});

    // The save starts running when it is called, which is why the small saving sign can be checked
    // before the task is awaited.
    const Task<> save = m_info->SaveAllPageAndEquiped(Counting());
    EXPECT_TRUE(Overlay().simpleSaveRoot->IsActive());
    Await(save);

    EXPECT_EQ(IdsOf(Await(DBModifier::RuneModifier::LoadAll())), IdsOf(m_info->AllRunes));
    // The cached copy must follow the record, or later readers would still see the rune that was
    // replaced.
    EXPECT_EQ(IdsOf(Record().GetAllRuneListCopy()), IdsOf(m_info->AllRunes));
    EXPECT_EQ(m_status->GetText(), "Save rune state:3/3");
    EXPECT_EQ(m_calls, 1);
    EXPECT_FALSE(Overlay().simpleSaveRoot->IsActive());
}

TEST_F(RuneSave, AFailedReadOrWriteClearsTheScreenAndIsNotReportedAsSaved)
{
    // With skip 0 the first request fails, which is the read; with skip 1 the read passes and the
    // write after it fails.
    for (const int skip : {0, 1}) {
        // Switched on by hand, to show that a failed save also clears the large screen and does
        // not leave the player stuck behind it.
        Overlay().root->SetActive(true);
        Services().Requests().Fail({.skip = skip, .count = 1});
        Await(m_info->SaveAllPageAndEquiped(Counting()));
        EXPECT_TRUE(TookError("the runes were not saved"));
        EXPECT_FALSE(Overlay().simpleSaveRoot->IsActive() || Overlay().root->IsActive());
    }
    EXPECT_EQ(m_calls, 0);
    EXPECT_EQ(m_status->GetText(), "Save rune state:1/2");

    // A save after the failures must go through and report once, so no state left by them may
    // block it.
    Await(m_info->SaveAllPageAndEquiped(Counting()));
    EXPECT_EQ(m_calls, 1);
}

} // namespace
