/*
 * Exercises the queue behind WriteLevelInfo: values are handed over at once, written in later
 * frames, and replaced by newer ones while they wait. Frames are stepped by hand to catch a write
 * half done.
 */
#include "game/cloudsave/write_to_db_manager.h"
#include "tests/game/cloudsave/cloud_save_test.h"

namespace DBModifier {
namespace {

class LevelWriter : public tests::CloudSaveTest {
protected:
    static void Gain(int hero, int exp, int level, const std::string& mode = "Normal")
    {
        WriteToDBManager::instance->WriteLevelInfo(hero, mode, exp, level);
    }

    // Counts the Set requests for Exp, which stand for one level write apiece.
    int Writes() const { return CountRequests({.kind = services::RequestKind::Set, .path = "/Exp"}); }
};

TEST_F(LevelWriter, WritesTheLatestValuesOneWriteAtATime)
{
    Gain(7, 10, 1);
    Gain(7, 30, 2);
    RunFrames();
    // Arrives while the write of 30 is under way, so 30 is still stored first and 40 follows as
    // the second write. The 10 was replaced before a frame ran and is not sent.
    Gain(7, 40, 2);
    RunFrames(2);
    EXPECT_EQ(Saved("HeroLevelData/7/Exp"), 30);
    EXPECT_EQ(Writes(), 1);

    RunSeconds(1);
    EXPECT_EQ(Writes(), 2);
    EXPECT_THAT(Record().GetHeroLevelCopyData(7, "Normal").value(), testing::FieldsAre(7, "Normal", 2, 40, testing::_));
}

TEST_F(LevelWriter, OneHerosLevelIsNeverWrittenUnderAnothersKey)
{
    Gain(1, 10, 2);
    RunFrames();
    Gain(1, 5, 9, "M");
    RunSeconds(1);
    EXPECT_EQ(Saved("HeroLevelData"), Parse(R"({"1": {"Exp": 10, "Level": 2}, "1_M": {"Exp": 5, "Level": 9}})"));
}

TEST_F(LevelWriter, AWriteUnderWayStopsWhenTheAccountChanges)
{
    Gain(1, 10, 2);
    RunFrames();
    ResetAccountUID();
    RunSeconds(1);
    EXPECT_EQ(CountRequests({.path = kNoAccount}), 0);
}

TEST_F(LevelWriter, AfterAFailureTheNextWriteWaitsFiveSecondsOfGameTime)
{
    Services().Requests().Fail({.path = "/Exp"});
    Gain(1, 10, 1);
    RunSeconds(1);
    EXPECT_TRUE(TookError("WriteLevelInfoToServer"));

    engine::Time::SetScale(0.5F);
    Gain(1, 20, 1);
    // At half speed 9.5 s are 4.75 s of game time, still under five; 1.5 s more make 5.5.
    RunSeconds(9.5F);
    EXPECT_EQ(Writes(), 1);
    RunSeconds(1.5F);
    EXPECT_EQ(Saved("HeroLevelData/1/Exp"), 20);

    Gain(1, 30, 1);
    RunFrames();
    EXPECT_EQ(Writes(), 3);
}

} // namespace
} // namespace DBModifier
