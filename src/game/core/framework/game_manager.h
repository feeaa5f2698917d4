#pragma once

#include "game/core/data/game_data_manager.h"
#include "game/core/framework/containers.h"
#include "game/core/framework/game_config.h"

namespace Pellorin::GameCore {

class InitialGameStepBase;

/// The process-wide home of the tables and of the registries of actors, combat units and views.
class GameManager {
public:
    using Steps = std::vector<std::shared_ptr<InitialGameStepBase>>;

    static GameManager& Instance();

    GameManager();

    bool IsPlaying() const { return m_currentConfig != nullptr; }

    /// Brings the loaded scenes to life: actors, views and scene objects, unless other `steps` are given. Later calls
    /// only call back.
    void StartGame(std::shared_ptr<const Data::GameConfig> gameConfig, std::function<void()> onInited,
                   std::optional<Steps> steps = std::nullopt);

    /// For an actor or view that arrives after the start: registers and initialises it, once.
    void Initial(Ingame::Actor& actor);
    void Initial(UI::UIRoot& ui);

    /// Back to the state before the start; `destroy` also destroys the registered actors and views.
    void Reset(bool destroy);

    Data::GameDataManager GameDataManager;
    Ingame::ActorContainer ActorContainer;
    Ingame::CombatUnitContainer CombatUnitContainer;
    UI::UIRootContainer UIRootContainer;

private:
    Steps DefaultSteps();

    std::shared_ptr<const Data::GameConfig> m_currentConfig;
};

} // namespace Pellorin::GameCore
