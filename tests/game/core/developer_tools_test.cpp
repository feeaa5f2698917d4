/*
 * Starts the real main scene with the debug setting on or off, posts key presses and compares the
 * hero's stats, the player's record and the log before and after. The key tests need a finished
 * start, because the hero's combat unit is looked up through the game manager. The experiment
 * scene is opened on its own and watched through the log alone.
 */
#include "engine/device/build_settings.h"
#include "engine/input/input.h"
#include "game/cloudsave/cloud_save.h"
#include "game/combat/characters/hero.h"
#include "game/core/framework.h"
#include "game/core/startup/game_mananger.h"
#include "game/core/tools/developer/in_game_test_tool.h"
#include "game/core/ui/general_loading_screen.h"
#include "tests/services_support/services_test.h"

#include <chrono>
#include <thread>

namespace {

using namespace engine;
using ProjectVQ::GameMananger;
using ProjectVQ::Hero;
using ProjectVQ::InGameTestTool;
using ProjectVQ::UI::GeneralLoadingScreen;

class DeveloperTools : public tests::ServicesTest {
protected:
    static void StartGame(bool debug)
    {
        // Set before the scene opens, so that the override is in place when its start-up runs.
        BuildSettings::OverrideDebug(debug);
        Scenes::Open("Main");
        RunFrames();
        ASSERT_TRUE(RunUntil([] { return !GeneralLoadingScreen::Instance->root->IsActive(); }, 10));
        RunSeconds(0.5F);
    }

    /// The keys go down together in one frame.
    static void Press(std::initializer_list<Key> keys)
    {
        for (const Key key : keys) {
            Input::Post(InputEvent::KeyDown(key));
        }
        // The frame between down and up lets the game see the keys as pressed. The second that
        // follows the release gives saves and effects time to finish.
        RunFrames();
        for (const Key key : keys) {
            Input::Post(InputEvent::KeyUp(key));
        }
        RunSeconds(1);
    }

    static Pellorin::GameCore::Ingame::CombatUnit& HeroUnit()
    {
        // The lookup is dereferenced unchecked, so call this only after StartGame has brought up
        // the hero.
        return *GameManager::Instance().CombatUnitContainer.GetByActor(Hero::Instance);
    }
    static int Stat(std::string_view tag) { return HeroUnit().Base(tag).Value(); }

    /// The worker runs on the wall clock, which the frames of a test outrun.
    bool LogsWithinASecond(std::string_view text) const
    {
        // 100 tries of 10 ms each make the second. Every try also runs a frame, so the game moves
        // on while the worker does.
        constexpr int kTries = 100;
        for (int tries = 0; tries < kTries && !Logged(text); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            RunFrames();
        }
        return Logged(text);
    }
};

TEST_F(DeveloperTools, StandOnlyInADebugBuild)
{
    StartGame(false);
    EXPECT_FALSE(Scenes::Find<InGameTestTool>(Search::All));
    // Without a restart the second start would run on top of the first.
    Restart();
    StartGame(true);
    EXPECT_TRUE(Scenes::Find<InGameTestTool>(Search::All));
}

TEST_F(DeveloperTools, TheKeysWorkOnlyWhileF1HasOpenedThem)
{
    StartGame(true);
    const int hp = Stat("HP");
    const int shield = Stat("Shield");
    Press({Key::G, Key::U, Key::V, Key::S, Key::D});
    // Opening reads no other key in that frame.
    Press({Key::F1, Key::G});
    EXPECT_EQ(std::tuple(Record().Gold(), Record().Hammer(), Stat("HP"), Stat("Shield")), std::tuple(0, 0, hp, shield));
    EXPECT_TRUE(Logged("OpenDebugInput"));

    Press({Key::G});
    EXPECT_EQ(Record().Gold(), 10000);
    EXPECT_EQ(Saved("Gold"), 10000);
    Press({Key::V});
    EXPECT_EQ(Stat("HP"), hp - 10);

    // A shield above zero is needed first, or D would have nothing to clear.
    HeroUnit().Base("Shield").Set(30);
    Press({Key::D});
    EXPECT_EQ(Stat("Shield"), 0);
    // Read before S is pressed, because S raises the maximum along with the shield.
    const int maxShield = HeroUnit().GetValue("MaxShield");
    Press({Key::S});
    EXPECT_EQ(Stat("Shield"), 100);
    EXPECT_EQ(HeroUnit().GetValue("MaxShield"), maxShield + 100);

    // Closing still reads the other keys of that frame, and then no more.
    Press({Key::F1, Key::U});
    EXPECT_TRUE(GameMananger::Instance().CloseDebugInput);
    EXPECT_EQ(Record().Hammer(), 10);
    Press({Key::U});
    EXPECT_EQ(Record().Hammer(), 10);
}

TEST_F(DeveloperTools, TheExperimentCancelsItsWaitOnA)
{
    Scenes::Open("Experiment");
    RunFrames();
    // The wait has to be under way before A is pressed, or there would be nothing to cancel.
    ASSERT_TRUE(LogsWithinASecond("Application started."));
    Press({Key::A});
    ASSERT_TRUE(LogsWithinASecond("Application ending."));
    EXPECT_TRUE(Logged("\nTasks cancelled: timed out.\n"));
    EXPECT_FALSE(Logged("Test2 ending."));
}

} // namespace
