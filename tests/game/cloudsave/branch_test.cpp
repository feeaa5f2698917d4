/*
 * Checks how the save modifiers change single branches of a player's record. A test seeds a
 * branch, runs a modifier's task through `Await` or `Fails`, and compares what is stored and what
 * is cached. Many branches are comma-separated lists or maps with odd entries, so the seeds hold
 * blanks, wrong types and unknown keys. Requests made to fail show that a change is stored whole
 * or not at all, and that the callback counted in `m_calls` runs only after success.
 */
#include "tests/game/cloudsave/cloud_save_test.h"

namespace DBModifier {
namespace {

using engine::Json;
using services::RequestKind;
using testing::ElementsAre;
using testing::IsEmpty;
using Branches = tests::CloudSaveTest;
using SlotState = TimedChestSaveData::SlotState;

// The lists do not share one format. Unlocking 5, which "8,,9," lacks, still drops the blank in
// the middle but keeps the last comma. Equipping 2 after "21," adds no second comma, and
// unequipping 3 from "3,21,3" takes only the first. Special purchases keep the leading blank and
// are left unsorted when nothing is added. Selected levels are sorted as numbers, so "10,,1" with
// 2 becomes "1,2,10" where text order would put 10 before 2.
TEST_F(Branches, EachListKeepsItsOwnCommas)
{
    const struct {
        const char* path;
        Json before;
        std::function<engine::Task<>()> change;
        const char* after;
    } cases[] = {
        {"LockedSlot", "8,9,23", [] { return BagStatsModifier::Unlock(23); }, "8,9"},
        {"LockedSlot", "8,,9,", [] { return BagStatsModifier::Unlock(5); }, "8,9,"},
        {"LockedSlot", "8", [] { return BagStatsModifier::Unlock(8); }, ""},
        {"EquipedEquipment", nullptr, [] { return EquipedEquipmentModifier::Equip(3); }, "3"},
        {"EquipedEquipment", "21,", [] { return EquipedEquipmentModifier::Equip(2); }, "21,2"},
        {"EquipedEquipment", "21,", [] { return EquipedEquipmentModifier::Equip(21); }, "21,"},
        {"EquipedEquipment", "3,21,3", [] { return EquipedEquipmentModifier::Unequip(3); }, "21,3"},
        {"EquipedEquipment", "21", [] { return EquipedEquipmentModifier::Set({}); }, ""},
        {"Shop/Special/All", ",B", [] { return ShopModifier::BuySpecial("A"); }, ",A,B"},
        {"Shop/Special/All", "B,A", [] { return ShopModifier::BuySpecial("A"); }, "B,A"},
        {"Shop/Special/SeasonReset", ",A", ShopModifier::NewSeaon, ""},
        {"LevelSelect/All", "10,,1", [] { return LevelSelectModifier::AddLevelSelect(2); }, "1,2,10"},
        {"LevelSelect/All", "3,1", [] { return LevelSelectModifier::AddLevelSelect(3); }, "1,3"},
        {"LevelSelect/All", nullptr, LevelSelectModifier::NewSeason, ""},
        {"TimedChest/All", "0,,1",
         [] { return TimedChestModifier::UpdateData(std::make_shared<TimedChestSaveData>(3, 0, SlotState::none, "")); },
         "0,1,3"},
    };
    for (const auto& [path, before, change, after] : cases) {
        // A null seed clears the path, so the case starts without a list and not with what the
        // case before it left.
        SeedSaved(path, before);
        Await(change());
        EXPECT_EQ(Saved(path), after) << path << " was " << before.Write();
    }
}

TEST_F(Branches, AListIsNotRewrittenFromAFailedRead)
{
    SeedSaved("LockedSlot", "8,9");
    // The failure is used up by one request. If a failed read passed for an empty list, writing it
    // back would lose the 9 as well.
    Services().Requests().Fail({.kind = RequestKind::Get});
    EXPECT_TRUE(Fails(BagStatsModifier::Unlock(8, Counting())));
    Services().Requests().Fail({.kind = RequestKind::Set});
    EXPECT_TRUE(Fails(BagStatsModifier::Unlock(8, Counting())));
    EXPECT_EQ(Saved("LockedSlot"), "8,9");
    EXPECT_EQ(m_calls, 0);

    Await(BagStatsModifier::Unlock(8, Counting()));
    EXPECT_EQ(m_calls, 1);
}

TEST_F(Branches, HeroLevelsLoadByKeyAndResetTogether)
{
    // "CharacterSkill" is no hero and is passed over. In "2_M" the stats "x", which is no number,
    // and "9", which has no level, are dropped, so one remains. That hero has no stored level but
    // 3 spent on stat "7", which leaves -3 points: the remainder may be negative.
    SeedSaved("HeroLevelData", Parse(R"({"CurrentHeroID": "2_M", "CharacterSkill": 1, "1": {"Level": 4, "Exp": 10},
        "2_M": {"LevelStatsDatas": {"7": {"Level": 3}, "x": {"Level": 1}, "9": {"Other": 1}}}})"));
    Await(Record().ReloadHeroLevelData());
    EXPECT_THAT(Record().GetAllHeroID(), ElementsAre(1, 2));
    EXPECT_EQ(Record().GetHeroLevelCopyData(1, "Normal").value().GetRemainingStatsPoint(), 15);
    // Hero 2 exists only as "2_M", so asking for it in the "Normal" mode finds nothing, although
    // its number is listed.
    EXPECT_FALSE(Record().GetHeroLevelCopyData(2, "Normal"));
    EXPECT_EQ(HeroLevelDataModifier::GetCurrentHeroIDWithoutMode(), 2);
    const auto current = Record().GetCurrentHeroLevelDataCopy().value();
    EXPECT_EQ(current.GetID(), "2_M");
    EXPECT_EQ(current.LevelStatsDatas.size(), 1U);
    EXPECT_EQ(current.GetRemainingStatsPoint(), -3);

    SeedSaved("HeroLevelData/CharacterSkill", nullptr);
    Await(HeroLevelDataModifier::ResetAllHero());
    // The reset replaces each hero's whole entry, so the stats of "2_M" are gone, while the choice
    // of the current hero stays.
    EXPECT_EQ(Saved("HeroLevelData"),
              Parse(R"({"CurrentHeroID": "2_M", "1": {"Level": 1, "Exp": 0}, "2_M": {"Level": 1, "Exp": 0}})"));

    Services().Requests().Fail({});
    EXPECT_TRUE(Fails(HeroLevelDataModifier::SetCurrentHeroID("1")));
    EXPECT_EQ(HeroLevelDataModifier::CurrentHeroID(), "2_M");
    // A key that is no hero id, but holds a level, fails the whole reload. The heroes loaded
    // before stay in the cache.
    SeedSaved("HeroLevelData/hero/Level", 1);
    EXPECT_TRUE(Fails(Record().ReloadHeroLevelData()));
    EXPECT_THAT(Record().GetAllHeroID(), ElementsAre(1, 2));
}

TEST_F(Branches, ADamagedItemOrRuneDoesNotHideTheOthers)
{
    // "abc" is no numeric id and "4" holds a number where an object belongs, so both are reported
    // and skipped. A level stored as the text "3" is still read.
    SeedSaved("Equipment", Parse(R"({"abc": {"Level": 1}, "4": 9, "5": {"Level": "3"}})"));
    const auto items = Await(OwingEquipmentModifier::LoadAll());
    EXPECT_THAT(items, ElementsAre(testing::FieldsAre(5, 3, 1)));
    EXPECT_TRUE(TookError("Equipment/abc"));
    EXPECT_TRUE(TookError("Equipment/4"));

    // "unplaced" lacks its page coordinate and "gap" has an ability 1 without an ability 0, so
    // both are refused. "bare" has no more than an empty coordinate and gets the defaults, mode
    // "Normal" and level 1.
    SeedSaved("OwingRune", Parse(R"({"unplaced": {"Level": 2}, "bare": {"InPageCoordinateString": "{}"},
        "gap": {"InPageCoordinateString": "{}", "AbilityInstance": {"1": {"Coordinate": "{}"}}}})"));
    const auto runes = Await(RuneModifier::LoadAll());
    ASSERT_EQ(runes.size(), 1U);
    EXPECT_EQ(std::tie(runes[0]->UID, runes[0]->Mode, runes[0]->Level), std::tuple("bare", "Normal", 1));
    EXPECT_TRUE(TookError("OwingRune/unplaced"));
    EXPECT_TRUE(TookError("OwingRune/gap"));
}

TEST_F(Branches, RemovingARuneWithoutAnIdDoesNotRemoveThemAll)
{
    SeedSaved("OwingRune", Parse(R"({"a": {"Level": 1}, "b": {"Level": 2}})"));
    const auto rune = std::make_shared<ProjectVQ::Data::RuneData>();
    // Used in a path, an empty id or "/" would name the whole "OwingRune" branch, and "b/Level" a
    // field inside another rune.
    for (const char* uid : {"", "/", "b/Level"}) {
        rune->UID = uid;
        EXPECT_TRUE(Fails(RuneModifier::Remove(rune))) << uid;
    }
    rune->UID = "a";
    Await(RuneModifier::Remove(rune));
    EXPECT_EQ(Saved("OwingRune"), Parse(R"({"b": {"Level": 2}})"));
}

TEST_F(Branches, ARuneIsWrittenWholeOrNotAtAll)
{
    SeedSaved("OwingRune/r/AbilityInstance", Parse(R"({"0": {"Level": 4}, "1": {"Level": 5}})"));
    const auto rune = std::make_shared<ProjectVQ::Data::RuneData>();
    rune->UID = "r";
    rune->AbilityInstance = {
        std::make_shared<ProjectVQ::Data::AbilityInstance>(11, 0.5F, 1.0F, "", ProjectVQ::Data::CoordinateData{-1, 2})};
    // The rune has no page coordinate yet, so it is refused before anything is sent. The count of
    // 2 updates further down covers just the failed and the successful attempt.
    EXPECT_TRUE(Fails(RuneModifier::Set(rune, Counting())));

    rune->InPageCoordinate = ProjectVQ::Data::CoordinateData{1, 0};
    Services().Requests().Fail({.kind = RequestKind::Update});
    EXPECT_TRUE(Fails(RuneModifier::Set(rune, Counting())));
    EXPECT_EQ(Saved("OwingRune/r"), Parse(R"({"AbilityInstance": {"0": {"Level": 4}, "1": {"Level": 5}}})"));
    EXPECT_EQ(m_calls, 0);

    Await(RuneModifier::Set(rune, Counting()));
    EXPECT_EQ(CountRequests({.kind = RequestKind::Update, .count = services::RequestFilter::kAll}), 2);
    EXPECT_EQ(m_calls, 1);
    EXPECT_EQ(Saved("OwingRune/r/InPageCoordinateString"), R"({"X":1,"Y":0})");
    EXPECT_EQ(Saved("OwingRune/r/AbilityInstance/0/Coordinate"), R"({"X":-1,"Y":2})");
    // The update writes only the paths of the new rune, so the stored ability 1, which that rune
    // lacks, stays as it was.
    EXPECT_EQ(Saved("OwingRune/r/AbilityInstance/1"), Parse(R"({"Level": 5})"));
}

TEST_F(Branches, ChestSlotsLoadInTheOrderOfTheirList)
{
    // The list decides both order and membership: the blank and slot 3, which has no data, are
    // skipped, and slot 1 is ignored because the list does not name it. That leaves 2, then 0,
    // with defaults for the fields they lack.
    SeedSaved("TimedChest", Parse(R"({"All": "2,,3,0", "0": {"ID": 7}, "1": {"ID": 8}, "2": {"SlotState": 3}})"));
    const auto slots = Await(TimedChestModifier::LoadAll());
    ASSERT_EQ(slots.size(), 2U);
    EXPECT_EQ(std::tie(slots[0]->UID, slots[0]->ID, slots[0]->slotState), std::tuple(2, 0, SlotState::opening));
    EXPECT_EQ(std::tie(slots[1]->UID, slots[1]->ID, slots[1]->deadLine), std::tuple(0, 7, ""));
}

TEST_F(Branches, OverlappingChestUpdatesLoseNothing)
{
    // The server's time is in milliseconds and a deadline is stored in seconds: 1000000 ms is 1000
    // s, and 1.5 minutes add 90, which gives "1090".
    Services().OverrideAnswer("GetServerTimestamp", Parse(R"({"timestamp": 1000000})"));
    const auto first = std::make_shared<TimedChestSaveData>();
    const auto second = std::make_shared<TimedChestSaveData>(1, 0, SlotState::none, std::nullopt);
    // All four tasks are started before any is awaited. Both `SetInit` calls add to the same "All"
    // list, so if each worked from its own early read, one id would be lost. The later state of
    // the first slot has to win over its earlier one.
    Await(engine::WhenAll({first->SetInit(5, SlotState::appear), second->SetInit(6, SlotState::appear),
                           first->SetSlotState(SlotState::opening), first->SetDeadLine(1.5F)}));
    EXPECT_EQ(Saved("TimedChest"), Parse(R"({"All": "0,1", "0": {"ID": 5, "SlotState": 3, "DeadLine": "1090"},
                                            "1": {"ID": 6, "SlotState": 1}})"));
    EXPECT_EQ(Record().GetAllTimedChestListCopy().size(), 2U);
}

TEST_F(Branches, AChestSlotIsStoredWholeOrNotAtAll)
{
    // A chest won into a slot never used, and into that of a chest that was opened. Any request of the save may be
    // the one that fails, as when the game quits in the middle of it.
    const Json after = Parse(R"({"All": "0", "0": {"ID": 7, "SlotState": 1, "DeadLine": ""}})");
    for (const Json& before : {Json(), Parse(R"({"All": "0", "0": {"ID": 5, "SlotState": 5, "DeadLine": "900"}})")}) {
        // Each round lets `skip` requests through and fails the next. If the save makes fewer
        // requests than that, nothing fails and the new chest has to be stored, so both outcomes
        // are accepted, but no mixture.
        for (int skip = 0; skip < 4; ++skip) {
            SeedSaved("TimedChest", before);
            Services().Requests().Fail({.path = "/TimedChest", .skip = skip});
            const auto slot = std::make_shared<TimedChestSaveData>(0, 7, SlotState::appear, "");
            const bool failed = Fails(TimedChestModifier::UpdateData(slot, Counting()));
            EXPECT_EQ(Saved("TimedChest"), failed ? before : after)
                << "from " << before.Write() << " with request " << skip + 1 << " failing";
            EXPECT_EQ(m_calls, failed ? 0 : 1);
            // Drops a failure that no request has used up, which would otherwise hit the next
            // round.
            Services().Requests().Restore();
            m_calls = 0;
        }
    }
}

TEST_F(Branches, AClaimGoesToTheNewestSeasonThatTheRecordHas)
{
    const std::string current = fmt::format("BattlePass/{}/RewardStates", Season());
    const std::string previous = fmt::format("BattlePass/{}/RewardStates/0/All", Season("beforeSeason"));
    // The record has no season at all, so the claim is left out and nothing is created.
    Await(BattlePassModifier::UpdateData(0, 0, 1));
    EXPECT_EQ(Saved("BattlePass"), Json());

    SeedSaved(previous, ",1");
    // Index 4 lies past the end of ",1": the blank is written as 0 and the gap is filled with
    // zeros, giving "0,1,0,0,1".
    Await(BattlePassModifier::UpdateData(0, 4, 1));
    Await(BattlePassModifier::UpdateSeason(1, 2));
    Await(BattlePassModifier::UpdateData(0, 0, 1));
    // The current season has its list by now, so this call does not resize or clear it: the claim
    // made just before is still there as "1,0".
    Await(BattlePassModifier::UpdateSeason(3, 30));
    EXPECT_EQ(Saved(previous), "0,1,0,0,1");
    EXPECT_EQ(Saved(current), Parse(R"({"0": {"All": "1,0"}})"));
    EXPECT_TRUE(Fails(BattlePassModifier::UpdateData(0, -1, 1)));
}

TEST_F(Branches, ActLevelsAreReadOnlyWhenTheCacheLacksThem)
{
    SeedSaved("Act", Parse(R"({"Tutorial": 1, "Level": {"3": {"Bouns": 1}, "x": {"Bouns": 1}}})"));
    EXPECT_EQ(Await(ActModifier::GetComplete(7)), 0);
    Await(ActModifier::SetComplete(3, 2));
    // `Result` is read without running any frames, so both values have to come from the cache.
    EXPECT_EQ(ActModifier::GetComplete(3).Result(), 2);
    EXPECT_EQ(ActModifier::GetBouns(3).Result(), 1);

    // Only the levels are removed. "Tutorial" lies beside them in the same branch and stays.
    Await(ActModifier::ResetAll());
    EXPECT_THAT(*ActModifier::ActLevelInfo, IsEmpty());
    EXPECT_EQ(Saved("Act"), Parse(R"({"Tutorial": 1})"));
}

} // namespace
} // namespace DBModifier
