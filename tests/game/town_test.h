#pragma once

#include "game/cloudsave/db_data.h"
#include "game/core/framework.h"
#include "game/core/ui/general_loading_screen.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/ui/menu_manager.h"
#include "game/ui/tutorial/tutorial.h"
#include "tests/services_support/services_test.h"

namespace tests {

/// The whole game as shipped. A new guest begins with the first lesson; most tests want the town instead.
class GameTest : public ServicesTest {
protected:
    /// Opens the first scene. Should it start the lesson, the lesson is marked as done and the game started again.
    void OpenPastTutorial()
    {
        engine::Scenes::Open("Main");
        EXPECT_TRUE(RunUntil([] {
            return DungeonManager::instance->townInstance && !*DungeonManager::m_isRunning &&
                   !ProjectVQ::UI::GeneralLoadingScreen::Instance->root->IsActive();
        })) << "the game never started";
        if (Tutorial::Current()) {
            SeedSaved("TutorialStats", 1);
            Restart();
            engine::Scenes::Open("Main");
        }
    }
};

/// The whole game as shipped, started as a new guest and standing in town.
class TownTest : public GameTest {
protected:
    TownTest()
    {
        OpenPastTutorial();
        WaitForTown();
    }

    /// Quits, and comes back to town on the same record.
    void StartAgain()
    {
        Restart();
        EnterTown();
    }

private:
    static void EnterTown()
    {
        Await(engine::Scenes::Load("Main"));
        WaitForTown();
    }

    static void WaitForTown()
    {
        EXPECT_TRUE(RunUntil([] {
            return DungeonManager::instance->townInstance && !*DungeonManager::m_isRunning &&
                   !ProjectVQ::UI::GeneralLoadingScreen::Instance->root->IsActive();
        })) << "the game never reached the town";
        RunSeconds(1);
    }
};

} // namespace tests
