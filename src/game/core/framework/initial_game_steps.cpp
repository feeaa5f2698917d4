/*
 * Implements the steps that wake up the first scene: actors, then views, then scene objects in the
 * default order. Each step finds its components in the scenes, initialises them and calls back
 * before Process returns, so the next step starts from inside that call. The actor step also
 * offers GiveUnit, which GameManager uses for late arrivals.
 */
#include "game/core/framework/initial_game_steps.h"

#include "engine/scene/scenes.h"

namespace Pellorin::GameCore::InitialGameStep {
namespace {

using engine::Scenes;
using engine::Search;

void Complete(const std::function<void()>& onCompleted)
{
    if (onCompleted) {
        onCompleted();
    }
}

} // namespace

InitialGameStep_InitActor::InitialGameStep_InitActor(std::shared_ptr<const Data::GameConfig> config,
                                                     Ingame::ActorContainer& actors,
                                                     Ingame::CombatUnitContainer& combatUnits)
    : InitialGameStepBase(std::move(config)), m_actorContainer(actors), m_combatUnitContainer(combatUnits)
{
}

void InitialGameStep_InitActor::Process(std::function<void()> onCompleted)
{
    const auto actors = Scenes::FindAll<Ingame::Actor>(Search::All);
    // Two passes are needed: with a single one, the Initial of the first actor could look for the
    // unit of the second before it exists.
    for (const auto& actor : actors) {
        GiveUnit(*actor);
    }
    for (const auto& actor : actors) {
        actor->Initial();
    }
    Complete(onCompleted);
}

void InitialGameStep_InitActor::GiveUnit(Ingame::Actor& actor) const
{
    // The fields are made anew on each call, so no two actors share a stat. With two configured
    // stats, three actors get six separate StatsField objects.
    Ingame::CombatUnit::Fields fields;
    // The binding follows the declaration order of StatsSetting; swapping its members would swap
    // the two names here.
    for (const auto& [name, defaultValue] : m_config->GetStatsSetting()) {
        fields.push_back(std::make_shared<Data::StatsField>(name, defaultValue));
    }
    const auto unit = std::make_shared<Ingame::CombatUnit>(fields);
    // The pair is entered both ways, so the unit can be found from the actor and the actor from
    // the unit.
    m_actorContainer.Register(actor, unit);
    m_combatUnitContainer.Register(unit, actor);
}

InitialGameStep_InitUI::InitialGameStep_InitUI(std::shared_ptr<const Data::GameConfig> config,
                                               UI::UIRootContainer& container)
    : InitialGameStepBase(std::move(config)), m_container(container)
{
}

void InitialGameStep_InitUI::Process(std::function<void()> onCompleted)
{
    for (const auto& view : Scenes::FindAll<UI::UIRoot>(Search::All)) {
        view->Initial();
        m_container.Register(*view);
    }
    Complete(onCompleted);
}

void InitialGameStep_InitSceneObject::Process(std::function<void()> onCompleted)
{
    for (const auto& object : Scenes::FindAll<Ingame::SceneInitialableObject>(Search::All)) {
        object->Initial();
    }
    Complete(onCompleted);
}

} // namespace Pellorin::GameCore::InitialGameStep
