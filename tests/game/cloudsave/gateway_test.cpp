/*
 * Checks the account, currency, settings and server time calls against a test service: a test
 * seeds a stored value or overrides an answer, awaits one call and compares the result. The line
 * drawn throughout is between a value that is absent, which may read as a default, and one that is
 * malformed or could not be fetched, which has to fail the call. Answers that are ready at once
 * are read with Result(), the rest through Await.
 */
#include "tests/game/cloudsave/cloud_save_test.h"

namespace DBModifier {
namespace {

using engine::Json;
using testing::ElementsAre;
using Gateway = tests::CloudSaveTest;

TEST_F(Gateway, OnlyAnAbsentValueReadsAsTheDefault)
{
    EXPECT_EQ(Await(CurrencyModifier::GetGold()), 0);
    EXPECT_EQ(Await(GetPlayerID()), -1);
    EXPECT_EQ(Await(NameModifier::Load()), "");
    EXPECT_TRUE(Fails(AccountInfoModifier::Get()));
    EXPECT_TRUE(Fails(SeasonTimeGetter::GetLastSeasonTime()));

    // Text that is no number has to fail, because reading it as 0 would look just like a player
    // without gold.
    SeedSaved("Gold", "abc");
    EXPECT_TRUE(Fails(CurrencyModifier::GetGold()));
    // A cancelled request tells nothing about the stored value, so it may not read as absent
    // either.
    Services().Requests().Cancel({});
    EXPECT_TRUE(Fails(CurrencyModifier::GetGem()));
}

TEST_F(Gateway, ReadsTheLiveSettings)
{
    EXPECT_EQ(Await(GetMaintainingTime()), 0);
    Services().Seed("Version", "2.5");
    Services().Seed("updateURL", Parse(R"({"android": "a", "web": "w"})"));
    // The end time does not fit in 32 bits. The empty item in "B,,A" is dropped and the order of
    // the others kept.
    Services().Seed("GameData", Parse(R"({"MaintainingState": "Soon", "MaintainingEndTime": 5000000000,
                                          "BlockUser": {"cheat": 2}, "ShopBundle": "B,,A"})"));
    EXPECT_EQ(Await(GetVersion()), "2.5");
    EXPECT_EQ(Await(GetUpdateURL("android")), "a");
    EXPECT_EQ(GetUpdateURL("web").Result(), "");
    EXPECT_EQ(Await(GetMaintainingState()), "Soon");
    EXPECT_EQ(Await(GetMaintainingTime()), 5'000'000'000);
    EXPECT_EQ(Await(CheckBlockUserData("cheat")), kBlocked);
    EXPECT_EQ(Await(CheckBlockUserData(AccountUID())), 0);
    EXPECT_THAT(Await(ShopModifier::GetShopBundleList()), ElementsAre("B", "A"));

    // Digits stored as text are refused here, unlike an absent time, which reads as 0.
    Services().Seed("GameData/MaintainingEndTime", "5000");
    EXPECT_TRUE(Fails(GetMaintainingTime()));
}

TEST_F(Gateway, ServerTimeIsCutToSeconds)
{
    // 12999 ms become 12 s: cut, not rounded to 13.
    Services().OverrideAnswer("GetServerTimestamp", Parse(R"({"timestamp": 12999})"));
    EXPECT_EQ(Await(GetTime()), 12);
    Services().OverrideAnswer("GetServerTimestamp", Json());
    EXPECT_EQ(Await(GetTime()), -1);
    for (const char* answer : {"5000", "{}", R"({"timestamp": 99})"}) {
        Services().OverrideAnswer("GetServerTimestamp", Parse(answer));
        EXPECT_TRUE(Fails(GetTime())) << answer;
    }
}

TEST_F(Gateway, AChangeOfAddressAnswersARefusalAndFailsOnAnythingElse)
{
    EXPECT_EQ(ForceChangeUserEmail("  ").Result(), "Account null or missing email");
    EXPECT_EQ(Await(ForceChangeUserEmail("new@example.org")), "success");
    EXPECT_THAT(Await(ForceChangeUserEmail("no address")), testing::Not(testing::AnyOf("", "success")));
    Services().OverrideAnswer("ForceChangeUserEmail", Json(1));
    EXPECT_TRUE(Fails(ForceChangeUserEmail("new@example.org")));
}

TEST_F(Gateway, ARecordIsNeverLostByAMove)
{
    const std::string uid = AccountUID();
    SeedSaved("Gold", 5);
    EXPECT_TRUE(Fails(ChangeUID("somebody", true))); // Not ours to write.
    EXPECT_EQ(AccountUID(), uid);
    Await(ChangeUID(uid, true));
    EXPECT_EQ(Saved("Gold"), 5);

    // With the account reset a read fails. Taking up the same uid again is done at once and leaves
    // its record as it was.
    ResetAccountUID();
    EXPECT_TRUE(Fails(CurrencyModifier::GetGold()));
    EXPECT_TRUE(ChangeUID(uid, true).IsDone());
    EXPECT_EQ(Await(CurrencyModifier::GetGold()), 5);
}

} // namespace
} // namespace DBModifier
