#pragma once

#include "game/cloudsave/db_data.h"
#include "game/core/framework.h"
#include "game/core/ui/general_loading_screen.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/ui/menu_manager.h"
#include "tests/services_support/services_test.h"

namespace tests {

/// The whole game as shipped, started as a new guest and standing in town.
class TownTest : public ServicesTest {
protected:
    TownTest() { EnterTown(); }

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
        EXPECT_TRUE(RunUntil([] {
            return DungeonManager::instance->townInstance && !*DungeonManager::m_isRunning &&
                   !ProjectVQ::UI::GeneralLoadingScreen::Instance->root->IsActive();
        })) << "the game never reached the town";
        RunSeconds(1);
    }
};

} // namespace tests
