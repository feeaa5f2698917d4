#pragma once

#include "game/core/framework/containers.h"
#include "game/core/framework/game_config.h"
#include "game/core/framework/processer.h"

namespace Pellorin::GameCore {

/// One step of bringing the first scene to life.
class InitialGameStepBase : public Tool::IProcessable {
public:
    explicit InitialGameStepBase(std::shared_ptr<const Data::GameConfig> config) : m_config(std::move(config)) {}

protected:
    std::shared_ptr<const Data::GameConfig> m_config;
};

namespace InitialGameStep {

/// Gives every actor of the scene its combat unit, and then initialises them.
class InitialGameStep_InitActor : public InitialGameStepBase {
public:
    InitialGameStep_InitActor(std::shared_ptr<const Data::GameConfig> config, Ingame::ActorContainer& actors,
                              Ingame::CombatUnitContainer& combatUnits);

    void Process(std::function<void()> onCompleted) override;

    /// Registers one actor with a new unit of the configured stats.
    void GiveUnit(Ingame::Actor& actor) const;

private:
    Ingame::ActorContainer& m_actorContainer;
    Ingame::CombatUnitContainer& m_combatUnitContainer;
};

/// Initialises every view of the scene, and registers the first of each class.
class InitialGameStep_InitUI : public InitialGameStepBase {
public:
    InitialGameStep_InitUI(std::shared_ptr<const Data::GameConfig> config, UI::UIRootContainer& container);

    void Process(std::function<void()> onCompleted) override;

private:
    UI::UIRootContainer& m_container;
};

/// Initialises every `SceneInitialableObject` of the scene.
class InitialGameStep_InitSceneObject : public InitialGameStepBase {
public:
    using InitialGameStepBase::InitialGameStepBase;

    void Process(std::function<void()> onCompleted) override;
};

} // namespace InitialGameStep
} // namespace Pellorin::GameCore
