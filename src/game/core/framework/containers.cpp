/*
 * Keeps the registries that lead between actors, scene nodes and combat units, and empties the
 * registry of views. ActorContainer links to units weakly, while CombatUnitContainer shares in
 * owning them, so being known to the first does not keep a unit alive. Each of these two spreads a
 * registration over several collections that must agree, so a change to one has to be carried into
 * the others.
 */
#include "game/core/framework/containers.h"

namespace Pellorin::GameCore {
namespace {

using engine::Ref;

/// The links are gone through once their number has doubled since the last time, and by at least so many.
constexpr std::size_t kLinksBeforeForgetting = 64;

template <class Map, class Key>
typename Map::mapped_type ValueOrNone(const Map& map, const Key& key)
{
    const auto entry = map.find(key);
    return entry == map.end() ? nullptr : entry->second;
}

void DestroyNodeOf(const Ref<engine::Component>& component)
{
    if (component) {
        component->GetNode().Destroy();
    }
}

} // namespace

namespace Ingame {

bool ActorContainer::Register(Ref<Actor> actor, const std::shared_ptr<CombatUnit>& linkTo)
{
    // This map decides whether the actor is known, so a repeat returns before any other collection
    // changes.
    if (!m_actorToCombatUnit.emplace(actor, linkTo).second) {
        return false;
    }
    m_actors.push_back(actor);
    m_goInstanceIDToActor[actor->GetNode().InstanceId()] = actor;
    if (linkTo) {
        m_combatUnitToActor[linkTo] = actor;
    }
    // The first sweep comes at 65 links; if 40 are left after it, the next comes at 145, which
    // keeps sweeps rare.
    if (m_combatUnitToActor.size() > 2 * m_linksAfterForgetting + kLinksBeforeForgetting) {
        ForgetGoneUnits();
    }
    return true;
}

void ActorContainer::ForgetGoneUnits()
{
    for (auto link = m_combatUnitToActor.begin(); link != m_combatUnitToActor.end();) {
        if (!link->first.expired()) {
            ++link;
            continue;
        }
        // The actor's own weak link holds on to the same memory, so it must be reset too. The
        // entry itself stays, so Has still finds the actor.
        if (const auto back = m_actorToCombatUnit.find(link->second); back != m_actorToCombatUnit.end()) {
            back->second.reset();
        }
        link = m_combatUnitToActor.erase(link);
    }
    m_linksAfterForgetting = m_combatUnitToActor.size();
}

// Compares the stored links instead of asking the actor for its node, as the actor may already be
// destroyed.
void ActorContainer::Remove(Ref<Actor> actor)
{
    const auto leadsToActor = [actor](const auto& entry) { return entry.second == actor; };
    std::erase(m_actors, actor);
    std::erase_if(m_goInstanceIDToActor, leadsToActor);
    std::erase_if(m_combatUnitToActor, leadsToActor);
    m_actorToCombatUnit.erase(actor);
}

void ActorContainer::Clear(bool destroy)
{
    if (destroy) {
        std::ranges::for_each(m_actors, DestroyNodeOf);
    }
    *this = {};
}

Ref<Actor> ActorContainer::GetByGameObject(const engine::Node& node) const
{
    return ValueOrNone(m_goInstanceIDToActor, node.InstanceId());
}

Ref<Actor> ActorContainer::GetByUnit(const std::shared_ptr<CombatUnit>& unit) const
{
    return ValueOrNone(m_combatUnitToActor, unit);
}

// The unit must not be null, since Clear calls through each stored one. A unit that is already
// registered keeps its first actor.
void CombatUnitContainer::Register(const std::shared_ptr<CombatUnit>& combatUnit, Ref<Actor> linkTo)
{
    if (!m_combatUnitToActor.emplace(combatUnit.get(), linkTo).second) {
        return;
    }
    m_combatUnits.push_back(combatUnit);
    if (linkTo) {
        m_actorToCombatUnits[linkTo] = combatUnit;
    }
}

// Taken by value, so that the unit outlives the erasing even if the caller passes the stored
// pointer itself.
void CombatUnitContainer::Remove(std::shared_ptr<CombatUnit> combatUnit)
{
    if (const auto link = m_combatUnitToActor.extract(combatUnit.get())) {
        m_actorToCombatUnits.erase(link.mapped());
        std::erase(m_combatUnits, combatUnit);
    }
}

void CombatUnitContainer::RemoveByActor(Ref<Actor> actor)
{
    // An actor without a unit leads to null here, which matches no registered unit, so nothing is
    // removed.
    Remove(ValueOrNone(m_actorToCombatUnits, actor));
}

void CombatUnitContainer::Clear()
{
    for (const auto& unit : m_combatUnits) {
        // Other holders may keep a unit alive after this, so its handlers are dropped while the
        // list still reaches it.
        std::ranges::for_each(unit->GetAllStatsFields(), &Data::StatsField::ClearEvent);
    }
    *this = {};
}

std::shared_ptr<CombatUnit> CombatUnitContainer::GetByActor(Ref<Actor> actor) const
{
    // The actor is tested first because a destroyed one may still have its entry in the map.
    return actor ? ValueOrNone(m_actorToCombatUnits, actor) : nullptr;
}

} // namespace Ingame

void UI::UIRootContainer::Clear(bool destroy)
{
    // Without destroy the views live on, but can no longer be found by their class.
    if (destroy) {
        for (const auto& [type, view] : m_typeToUIObj) {
            DestroyNodeOf(view);
        }
    }
    m_typeToUIObj.clear();
}

} // namespace Pellorin::GameCore
