/*
 * Starts the game once by running a chain of steps over the loaded scenes, and takes in actors and
 * views that arrive later. The held configuration doubles as the "playing" flag: StartGame sets
 * it, Reset clears it, and Initial for an actor needs it.
 */
#include "game/core/framework/game_manager.h"

#include "engine/base/slot.h"
#include "game/core/framework/initial_game_steps.h"

namespace Pellorin::GameCore {

using namespace InitialGameStep;

GameManager& GameManager::Instance()
{
    static engine::Slot<GameManager> m_instance;
    return *m_instance;
}

GameManager::GameManager()
{
    for (const char* marker :
         {"GameDataManager", "ActorContainer", "CombatUnitContainer", "UIRootContainer", "newGameManager"}) {
        GameStartTest::Trace(marker);
    }
}

void GameManager::StartGame(std::shared_ptr<const Data::GameConfig> gameConfig, std::function<void()> onInited,
                            std::optional<Steps> steps)
{
    GameStartTest::Trace("StartGame");
    // A second start drops its configuration and steps, and calls back at once, even if the first
    // chain is still running.
    if (IsPlaying()) {
        if (onInited) {
            onInited();
        }
        return;
    }
    if (!gameConfig) {
        throw engine::Error("the game cannot start without a configuration");
    }
    // This must come before DefaultSteps, which copies the pointer into each step. From here on
    // IsPlaying is true, so code run by the steps may already call Initial for new actors.
    m_currentConfig = std::move(gameConfig);
    // An empty list in `steps` counts as given: no step runs and the callback comes at once. Only
    // nullopt selects the defaults.
    std::make_shared<Tool::Processer<InitialGameStepBase>>(steps ? *steps : DefaultSteps())->Start(std::move(onInited));
}

void GameManager::Initial(Ingame::Actor& actor)
{
    if (!IsPlaying()) {
        throw engine::Error("{} arrived before the game started", actor.GetNode().Path());
    }
    if (!ActorContainer.Has(actor)) {
        // A temporary step is built just for its GiveUnit, so a late actor gets the same
        // configured stats as those of the first scene. The unit is registered before Initial
        // runs.
        InitialGameStep_InitActor(m_currentConfig, ActorContainer, CombatUnitContainer).GiveUnit(actor);
        actor.Initial();
    }
}

void GameManager::Initial(UI::UIRoot& ui)
{
    if (UIRootContainer.Register(ui)) {
        ui.Initial();
    }
}

void GameManager::Reset(bool destroy)
{
    // Clearing this first ends the playing state, so an actor that arrives during the clearing
    // below is refused.
    m_currentConfig = nullptr;
    GameDataManager.Clear();
    ActorContainer.Clear(destroy);
    UIRootContainer.Clear(destroy);
    CombatUnitContainer.Clear();
}

GameManager::Steps GameManager::DefaultSteps()
{
    return {std::make_shared<InitialGameStep_InitActor>(m_currentConfig, ActorContainer, CombatUnitContainer),
            std::make_shared<InitialGameStep_InitUI>(m_currentConfig, UIRootContainer),
            std::make_shared<InitialGameStep_InitSceneObject>(m_currentConfig)};
}

} // namespace Pellorin::GameCore
