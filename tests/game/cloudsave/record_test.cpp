/*
 * Follows a player's record both ways: the modifiers write it branch by branch, DBData loads it
 * into its cache, and the two sides are compared with one shared text, kFullRecord. The writing
 * helpers, that text and ExpectFullRecordCached describe the same values, so a change to one needs
 * the same change in the others. Further tests cover what happens around a load: a missing or
 * malformed record, failing requests, a second load at the same time, and a change of account or
 * cache while requests are under way.
 */
#include "game/cloudsave/write_to_db_manager.h"
#include "game/core/framework.h"
#include "tests/game/cloudsave/cloud_save_test.h"

namespace DBModifier {
namespace {

using namespace ProjectVQ::Data;
using engine::Json;
using services::RequestKind;
using services::Service;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

// The same number appears in kFullRecord as LAST_SEASON_TIME and as the key under BattlePass, and
// has to be changed there too.
constexpr std::int64_t kSeason = 1'800'000'000'000;

// The stored form differs from branch to branch: lists are comma-separated text, some with a
// leading comma, coordinates are JSON inside a string, and a deadline is text. Comparing the whole
// record with this text therefore pins the format that existing saves rely on.
constexpr const char* kFullRecord = R"({
    "Name": "A/b \"c\".", "PlayerID": 1, "pub": {"Av": 4}, "Gold": 50, "Key": 99, "Hammer": 3, "Gem": 7,
    "ChestCycleTimes": 2, "TutorialStats": 1, "ZoneTimes": 5, "HighestDungeonTimes": 6,
    "LAST_SEASON_TIME": 1800000000000,
    "EquipedEquipment": "30,21", "LockedSlot": "9,10,11,12,13,14,15,16,17,18,19,20,21,22,23",
    "Equipment": {"0": {"Level": 1, "Progress": 1}, "21": {"Level": 2, "Progress": 5}, "30": {"Level": 3, "Progress": 4}},
    "OwingRune": {"r1": {
        "RaritySettingID": 2, "Level": 2, "AbilityInstanceCount": 2, "InPageIndex": -1, "Mode": "M",
        "InPageCoordinateString": "{\"X\":1,\"Y\":3}",
        "AbilityInstance": {
            "0": {"AbilitySourceID": 11, "Coordinate": "{\"X\":0,\"Y\":0}", "InstancePersent": 0.25, "Level": 1},
            "1": {"AbilitySourceID": 12, "Coordinate": "{\"X\":-1,\"Y\":2}", "InstancePersent": 0.1, "Level": 2}}}},
    "HeroLevelData": {"CurrentHeroID": "2_M", "1": {"Level": 1},
                      "2_M": {"Level": 3, "Exp": 40, "LevelStatsDatas": {"7": {"Level": 4}}}},
    "HeroSkillData": {"2": {"Level": 1, "Progress": 8}},
    "TimedChest": {"All": "2", "2": {"ID": 1000, "SlotState": 3, "DeadLine": "123"}},
    "BattlePass": {"1800000000000": {"RewardStates": {"0": {"All": "0,0,0"}, "1": {"All": "0,0,1"}}}},
    "Shop": {"Special": {"All": ",A", "SeasonReset": ",B"}},
    "AdTimer": {"LastGoldTime": 2, "LastRouletteAdTime": 5000000000},
    "LevelSelect": {"All": "3"},
    "Act": {"Tutorial": 1, "Level": {"3": {"Complete": 2, "Bouns": 1}}}
})";

class PlayerRecord : public tests::CloudSaveTest {
protected:
    // Expects a record made by CreateNewSave and a seeded current season, since some of the values
    // build on what these leave behind.
    static void WriteValues()
    {
        // The slash, quotes and full stop have to come through storage unchanged.
        Await(NameModifier::Set("A/b \"c\"."));
        Await(AccountInfoModifier::Set("Av", 4));
        Await(CurrencyModifier::AddGold(50));
        // A new record holds 100 keys as the text "100"; taking one away leaves the number 99.
        Await(CurrencyModifier::AddKey(-1));
        Await(CurrencyModifier::AddHammer(3));
        Await(CurrencyModifier::AddGem(7));
        Await(GamePropertyModifier::SetChestCycleTimes(2));
        Await(TutorialStatsModifier::ChangeState(1));
        Await(ZoneTimesModifier::SetZoneTImes(5));
        Await(ZoneTimesModifier::SetHighestDungeonTimes(6));
        Await(SeasonTimeGetter::SetTimeWithCurrentSeason());
        Await(AdTimerModifier::Set("LastGoldTime", 2));
        // 5000000000999 ms are cut to 5000000000 s, a value too large for 32 bits, which has to be
        // stored and read back whole.
        Services().OverrideAnswer("GetServerTimestamp", Parse(R"({"timestamp": 5000000000999})"));
        Await(AdTimerModifier::SetWithCurrentServerTime("LastRouletteAdTime"));
        Await(ActModifier::SetTutorial(1));
        Await(ActModifier::SetComplete(3, 2));
        Await(ActModifier::SetBouns(3, 1));
    }

    static void WriteItems()
    {
        Await(OwingEquipmentModifier::Add({30, 3, 4}));
        // Item 21 comes with a new record at level 1 and progress 1, so one level and 4 progress
        // make the 2 and 5 of kFullRecord.
        Await(OwingEquipmentModifier::AddLevel(21, 1));
        Await(OwingEquipmentModifier::AddProgress(21, 4));
        Await(EquipedEquipmentModifier::Set({30, 21}));
        // A new record locks slots 8 to 23. Without 8 there remain 9 to 23, which are the 15 slots
        // counted later.
        Await(BagStatsModifier::Unlock(8));

        const auto rune = std::make_shared<RuneData>();
        rune->UID = "r1";
        rune->RaritySettingID = 2;
        rune->Mode = "M";
        // Marks the rune as equipped rather than lying on a page; it is stored as -1.
        rune->InPageIndex = RuneData::kEquipGrid;
        rune->InPageCoordinate = {1, 3};
        rune->AbilityInstance = {std::make_shared<AbilityInstance>(11, 0.5F, 2.0F, "", CoordinateData{0, 0}),
                                 std::make_shared<AbilityInstance>(12, 0.1F, 2.0F, "", CoordinateData{-1, 2})};
        Await(RuneModifier::Set(rune));
        Await(RuneModifier::AddLevel("r1", 1));
        Await(RuneModifier::AddAbilityInstanceLevel("r1", 1, 1));
        // Replaces the 0.5 that the first ability was built with, so the record shows 0.25.
        Await(RuneModifier::ChangeAbilityInstancePercent("r1", 0, 0.25F));
    }

    static void WriteHeroesAndRewards()
    {
        Await(HeroLevelDataModifier::AddCharacter("2_M"));
        Await(HeroLevelDataModifier::SetCurrentHeroID("2_M"));
        Await(HeroLevelDataModifier::SetLevel("2_M", 3));
        Await(HeroLevelDataModifier::SetExp("2_M", 40));
        Await(HeroLevelDataModifier::SetAbilityLevel("2_M", 7, 4));
        // Added and removed again, so that LevelStatsDatas ends with ability 7 alone and shows
        // that a removal leaves no empty entry.
        Await(HeroLevelDataModifier::SetAbilityLevel("2_M", 8, 1));
        Await(HeroLevelDataModifier::RemoveAbility("2_M", 8));
        Await(HeroSkillDataModifier::SetSkillLevel("2", 0));
        Await(HeroSkillDataModifier::AddSkillLevel("2", 1));
        Await(HeroSkillDataModifier::AddSkillProgress("2", 8));
        // The state is stored as its number, here 3, and the chest's ID also joins the "All" list.
        Await(TimedChestModifier::UpdateData(
            std::make_shared<TimedChestSaveData>(2, 1000, TimedChestSaveData::SlotState::opening, "123")));
        // Makes two rows of three zeros under the current season's key. The next call sets place 2
        // of row 1 to 1, which gives "0,0,1".
        Await(BattlePassModifier::UpdateSeason(2, 3));
        Await(BattlePassModifier::UpdateData(1, 2, 1));
        // The list is stored as ",A"; the empty item before the comma is dropped on reading.
        Await(ShopModifier::BuySpecial("A"));
        Await(ShopModifier::BuySpecialSeasonReset("B"));
        Await(LevelSelectModifier::AddLevelSelect(3));
    }

    // Shared by the full load and the single reloads, so both ways of filling the cache are held
    // to the same result.
    static void ExpectFullRecordCached()
    {
        const DBData& db = Record();
        EXPECT_THAT(std::tuple(db.GetName(), db.PlayerID(), db.AvatarID()), FieldsAre("A/b \"c\".", 1, 4));
        EXPECT_THAT(std::tuple(db.Gold(), db.Key(), db.Hammer(), db.Gem()), FieldsAre(50, 99, 3, 7));
        EXPECT_THAT(std::tuple(db.ChestCycleTimes(), db.Tutorial(), db.ZoneTimes(), db.HighestDungeonTimes()),
                    FieldsAre(2, 1, 5, 6));
        // The record has no LastKeyTime, so it reads as 0 next to the two timers that are stored.
        EXPECT_THAT(std::tuple(db.LAST_SEASON_TIME(), db.LastGoldTime(), db.LastRouletteAdTime(), db.LastKeyTime()),
                    FieldsAre(kSeason, 2, 5'000'000'000, 0));
        // The order is that of the "30,21" text, not of the IDs, and level and progress are joined
        // in from the Equipment branch.
        EXPECT_THAT(db.GetEquipedEquipmentListCopy(), ElementsAre(FieldsAre(30, 3, 4), FieldsAre(21, 2, 5)));
        EXPECT_THAT(std::tuple(db.IsLocked(8), db.IsLocked(9), db.GetLockedSlotCount()), FieldsAre(false, true, 15));
        // The key "2_M" is taken apart into hero 2 and mode M.
        EXPECT_THAT(db.GetCurrentHeroLevelDataCopy().value(), FieldsAre(2, "M", 3, 40, testing::SizeIs(1)));
        EXPECT_THAT(db.GetAllHeroSkillDatas(), ElementsAre(FieldsAre(2, 1, 8)));
        EXPECT_EQ(db.GetAllTimedChestListCopy().at(0)->deadLine, "123");
        EXPECT_THAT(db.GetAllBattlePassDataCopy(),
                    ElementsAre(FieldsAre(
                        kSeason, ElementsAre(FieldsAre(0, ElementsAre(0, 0, 0)), FieldsAre(1, ElementsAre(0, 0, 1))))));
        EXPECT_THAT(db.GetAllShopDataCopy(), ElementsAre("A"));
        EXPECT_THAT(db.GetSeaseonResetShopDataCopy(), ElementsAre("B"));
        EXPECT_THAT(db.GetAllLevelSelectCopy(), ElementsAre(3));

        const auto rune = db.GetAllRuneListCopy().at(0);
        EXPECT_THAT(std::tie(rune->UID, rune->RaritySettingID, rune->Level, rune->InPageIndex, rune->Mode),
                    FieldsAre("r1", 2, 2, -1, "M"));
        EXPECT_EQ(rune->InPageCoordinate, (CoordinateData{1, 3}));
        // The third value was 2.0 when the ability was built, but the record has no field for it,
        // and it reads back as 1.0.
        EXPECT_THAT(*rune->AbilityInstance.at(1), FieldsAre(12, 0.1F, 1.0F, testing::_, CoordinateData{-1, 2}, 2));
    }
};

TEST_F(PlayerRecord, ANewOneHasTheStartingItemsAndKeepsWhatWasThere)
{
    // Gold is there before the record is made. It has to stay 500, which shows that the starting
    // items are added to a record and do not replace it.
    SeedSaved("Gold", 500);
    Await(Record().CreateNewSave());
    EXPECT_EQ(Saved(), Parse(R"({"Gold": 500, "PlayerID": 1, "Key": "100", "EquipedEquipment": "21",
        "Equipment": {"0": {"Level": 1, "Progress": 1}, "21": {"Level": 1, "Progress": 1}},
        "HeroLevelData": {"1": {"Level": 1}, "CurrentHeroID": "1"},
        "LockedSlot": "8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23"})"));
    EXPECT_EQ(m_status->GetText(), "New save data loaded");
    EXPECT_EQ(Record().GetOwingEquipmentCount(), 2);
    // The starting 10 hammers are in the cache but not in the stored record, which is why the
    // reload below brings the count down to 0. The keys are stored, as text, and read back as the
    // number 100.
    EXPECT_EQ(Record().Hammer(), 10);

    Await(Record().ReloadAll());
    EXPECT_THAT(std::tuple(Record().Key(), Record().Hammer()), FieldsAre(100, 0));
}

TEST_F(PlayerRecord, EveryBranchIsStoredInItsFormAndComesBackAfterARestart)
{
    // Has to come before the writes, because SetTimeWithCurrentSeason and the battle pass both use
    // the current season.
    SeedSeason("currentSeason", kSeason);
    Await(Record().CreateNewSave());
    WriteValues();
    WriteItems();
    WriteHeroesAndRewards();
    EXPECT_EQ(Saved(), Parse(kFullRecord));

    // Drops what the writes left in memory, so that the checks at the end can be met from storage
    // alone. The player has to sign in again before loading.
    Restart();
    Enter(Await(services::Accounts().SignIn("player@example.org", kPassword)));
    Await(Record().ReloadAll());
    ExpectFullRecordCached();
}

TEST_F(PlayerRecord, TheSingleReloadsFillTheSameCache)
{
    SeedSaved("", Parse(kFullRecord));
    // Member pointers let one loop run the reloads that take a callback. A new one belongs in this
    // list, and the count below then expects one call more.
    const std::array reloads{&DBData::ReloadName,
                             &DBData::ReloadPlayerID,
                             &DBData::ReloadAvtar,
                             &DBData::ReloadGold,
                             &DBData::ReloadKey,
                             &DBData::ReloadHammer,
                             &DBData::ReloadGem,
                             &DBData::ReloadOwingRune,
                             &DBData::ReloadBagStats,
                             &DBData::ReloadOwingEquipment,
                             &DBData::ReloadEquipedEquipment,
                             &DBData::ReloadHeroLevelData,
                             &DBData::ReloadHeroSkillData,
                             &DBData::ReloadTutorialStats,
                             &DBData::ReloadZoneTimes,
                             &DBData::ReloadHighestDungeonTimes,
                             &DBData::ReloadChestCycleTimes,
                             &DBData::ReloadTimedChest,
                             &DBData::ReloadBattlePass,
                             &DBData::ReloadSpecialShop,
                             &DBData::ReloadSpecialSeasonResetShop,
                             &DBData::ReloadAllAdTimer};
    for (const auto reload : reloads) {
        Await((Record().*reload)(Counting()));
    }
    Await(Record().ReloadLevelSelect());
    Await(Record().ReloadLastSeasonTime());
    // One call for each reload in the list. The two awaited above get no callback and do not
    // count.
    EXPECT_EQ(m_calls, engine::Count(reloads));
    ExpectFullRecordCached();
}

TEST_F(PlayerRecord, AMissingRecordIsLoggedAndIsNoFailure)
{
    // A player without a record is a valid case: the load logs an error but completes and still
    // calls back once.
    Await(Record().ReloadAll(Counting()));
    EXPECT_TRUE(TookError("everything was null..."));
    EXPECT_EQ(m_calls, 1);
    EXPECT_FALSE(Record().GetCurrentHeroLevelDataCopy());
}

TEST_F(PlayerRecord, TheFullLoadShowsItsProgressAndRunsOnceAtATime)
{
    engine::Time::SetScale(kModalTimeScale);
    SeedSaved("Gold", 1);
    // With database requests held, the load cannot finish, which leaves time to look at its
    // progress text.
    Services().Requests().Hold({.service = Service::Database});
    const auto load = Record().ReloadAll();
    EXPECT_EQ(m_status->GetText(), "Loading Data:0/3");
    RunSeconds(1);
    EXPECT_EQ(m_status->GetText(), "Loading Data:2/3");
    // A second load does not queue behind the first. It is done at once and calls its callback,
    // although no data has arrived.
    EXPECT_TRUE(Record().ReloadAll({}, Counting()).IsDone());
    EXPECT_EQ(m_calls, 1);

    Services().Requests().Release();
    RunSeconds(0.4F);
    EXPECT_EQ(Record().Gold(), 1);
    // The values are in the cache before the load counts as done, so finishing takes a little
    // longer than storing.
    EXPECT_FALSE(load.IsDone());
    Await(load);
}

TEST_F(PlayerRecord, AFailedLoadEndsStoresNothingAndCanBeTriedAgain)
{
    // The gold is well formed and the slot list is not. Gold staying 0 shows that a load reads the
    // whole record before it stores a part of it.
    SeedSaved("", Parse(R"({"Gold": 1, "LockedSlot": "8,x"})"));
    EXPECT_TRUE(Fails(Record().ReloadAll(Counting())));
    EXPECT_EQ(Record().Gold(), 0);

    SeedSaved("LockedSlot", "8");
    // Both failures are used up by the one load that follows, since the load after it succeeds
    // with no further setup.
    Services().Requests().Fail({.kind = RequestKind::Query, .count = 2});
    EXPECT_TRUE(Fails(Record().ReloadAll(Counting())));
    // Covers both failed loads above: a failure reaches the caller through the awaited result and
    // not through the callback.
    EXPECT_EQ(m_calls, 0);
    Await(Record().ReloadAll(Counting()));
    EXPECT_EQ(m_calls, 1);
}

TEST_F(PlayerRecord, NothingOfOneAccountReachesTheNext)
{
    SeedSaved("", Parse(kFullRecord));
    Await(Record().ReloadAll());
    Player().NewRunes = {"r1"};
    Player().NewEquipment = {30};
    const services::User other = SignUp("other@example.org");
    SeedSaved("Gold", 1);
    // Queued for the first account and not yet written when the account changes. The exact
    // comparison with {"Gold": 1} below would show it if it landed in the second record.
    WriteToDBManager::instance->WriteLevelInfo(2, "M", 41, 3);

    Player().Clear();
    Await(ChangeUID(other.id, false));
    Await(Record().ReloadAll());
    // The second record holds nothing but gold, so a rune, chest, skill or locked slot found in
    // the cache could only come from the first account.
    EXPECT_EQ(Saved(), Parse(R"({"Gold": 1})"));
    EXPECT_THAT(std::tuple(Record().GetAllRuneListCopy(), Record().GetAllTimedChestListCopy(),
                           Record().GetAllHeroSkillDatas(), Record().GetLockedSlotIndex(), Player().NewRunes,
                           Player().NewEquipment, HeroLevelDataModifier::CurrentHeroID()),
                FieldsAre(IsEmpty(), IsEmpty(), IsEmpty(), IsEmpty(), IsEmpty(), IsEmpty(), IsEmpty()));
}

TEST_F(PlayerRecord, AReloadUnderWaySurvivesItsCacheBeingClearedOrReplaced)
{
    SeedSaved("", Parse(kFullRecord));
    // Two loads, of one branch and of the whole record, are under way when the cache is cleared.
    // Both have to complete, yet neither may put its runes into the cleared cache.
    const auto beforeClear = engine::WhenAll({Record().ReloadOwingRune(), Record().ReloadAllTogether()});
    Player().Clear();
    Await(beforeClear);
    EXPECT_EQ(Record().GetAllRuneCount(), 0);

    const auto beforeReplace = Record().ReloadGold();
    // The load began for the save data that is dropped here. It still has to finish, and its gold
    // may not turn up in the new object.
    ProjectVQ::GameMananger::Instance().Player = std::make_shared<SaveData>();
    Await(beforeReplace);
    EXPECT_EQ(Record().Gold(), 0);
}

TEST_F(PlayerRecord, RunesAreHandedOutByPlaceAndAsCopies)
{
    DBData::Runes runes;
    // Makes runes "1" to "4", of which "1" and "3" are equipped (-1), "2" is on page 1 and "4" on
    // page 3.
    for (const int page : {-1, 1, -1, 3}) {
        runes.push_back(std::make_shared<RuneData>());
        runes.back()->UID = std::to_string(runes.size());
        runes.back()->InPageIndex = page;
    }
    DBData& db = Record();
    db.SetLocalRunes(runes);
    // Renames rune "3" in the list handed in and in two copies handed out. If one of them were
    // shared with the cache, the next line would find "changed". The lookup also has to accept
    // blanks around the UID.
    runes[2]->UID = db.GetAllRuneListCopy()[2]->UID = db.GetRuneDataCopyByUID(" 3 ")->UID = "changed";
    EXPECT_EQ(db.GetEquipedRuneCopyByIndex(1)->UID, "3");
    EXPECT_EQ(db.GetEquipedRuneCopyByIndex(1), db.GetEquipedRuneCopyByIndex(1));
    // Two runes are equipped, at places 0 and 1, so 2 and -1 are out of range and give nothing.
    EXPECT_FALSE(db.GetEquipedRuneCopyByIndex(2) || db.GetEquipedRuneCopyByIndex(-1));
    EXPECT_EQ(db.GetOwingRunePageListCopy(1).size(), 1U);
    // The argument is a place among the pages and not a page number: rune "4" lies on page 3, yet
    // 3 gives an empty list.
    EXPECT_THAT(db.GetOwingRunePageListCopy(3), IsEmpty());
    EXPECT_THAT(db.GetAllOwingRunePageCopy(), ElementsAre(testing::Key(1), testing::Key(3)));
}

TEST_F(PlayerRecord, EquippedItemsThatAreNotOwnedOrNotInTheTableArePassedOver)
{
    // The table knows item 3 alone. Of the equipped items, 1 is not owned, 2 is owned but not in
    // the table, and 3 is both.
    engine::Content::AddFile("items.json", R"([{"ID": 3, "Position": "MainHand"}])");
    GameManager::Instance().GameDataManager.LoadGameData<EquipmentData>("items");
    SeedSaved("", Parse(R"({"EquipedEquipment": "1,2,3", "Equipment": {"2": {"Level": 1}, "3": {"Level": 4}}})"));
    Await(Record().ReloadAllTogether());
    // Place 0 belongs to item 1, which is not owned. The list leaves it out and keeps 2 and 3,
    // while the search by position also has to get past 2, which has no table row.
    EXPECT_FALSE(Record().GetEquipedEquipmentCpoyByIndex(0));
    EXPECT_EQ(Record().GetEquipedEquipmentListCopy().size(), 2U);
    EXPECT_EQ(Record().GetEquipedEquipmentCopyByPosition("MainHand").value().Level, 4);
    EXPECT_FALSE(Record().GetEquipedEquipmentCopyByPosition("Head"));
}

} // namespace
} // namespace DBModifier
