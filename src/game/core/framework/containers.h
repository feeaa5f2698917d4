#pragma once

#include "game/core/framework/scene_roots.h"
#include "game/core/stats/combat_unit.h"

#include <map>
#include <typeindex>
#include <unordered_map>

namespace Pellorin::GameCore::Ingame {

/// Every actor that was ever registered, destroyed ones included, and the way from a node or a unit to its actor.
class ActorContainer {
public:
    /// False, changing nothing, when the actor is already there.
    bool Register(engine::Ref<Actor> actor, const std::shared_ptr<CombatUnit>& linkTo);
    void Remove(engine::Ref<Actor> actor);
    void Clear(bool destroy);

    bool Has(engine::Ref<Actor> actor) const { return m_actorToCombatUnit.contains(actor); }
    engine::Ref<Actor> GetByGameObject(const engine::Node& node) const;
    engine::Ref<Actor> GetByUnit(const std::shared_ptr<CombatUnit>& unit) const;
    std::vector<engine::Ref<Actor>> GetAll() const { return m_actors; }

private:
    /// Weak, so that the stats of the dead are not kept for the whole process.
    using WeakUnit = std::weak_ptr<CombatUnit>;

    /// A weak link still holds the memory of a unit made in one block with its count, so the links of units that
    /// are gone are dropped from time to time. Their actors stay registered.
    void ForgetGoneUnits();

    std::vector<engine::Ref<Actor>> m_actors;
    std::unordered_map<int, engine::Ref<Actor>> m_goInstanceIDToActor;
    std::map<WeakUnit, engine::Ref<Actor>, std::owner_less<>> m_combatUnitToActor;
    std::unordered_map<engine::Ref<Actor>, WeakUnit> m_actorToCombatUnit;
    std::size_t m_linksAfterForgetting = 0;
};

/// Owns the combat units of the actors that exist.
class CombatUnitContainer {
public:
    void Register(const std::shared_ptr<CombatUnit>& combatUnit, engine::Ref<Actor> linkTo);
    void Remove(std::shared_ptr<CombatUnit> combatUnit);
    void RemoveByActor(engine::Ref<Actor> actor);
    /// Also drops every handler of every field.
    void Clear();

    /// Null for an actor that is destroyed or has no unit.
    std::shared_ptr<CombatUnit> GetByActor(engine::Ref<Actor> actor) const;
    std::vector<std::shared_ptr<CombatUnit>> GetAll() const { return m_combatUnits; }

private:
    std::vector<std::shared_ptr<CombatUnit>> m_combatUnits;
    std::unordered_map<engine::Ref<Actor>, std::shared_ptr<CombatUnit>> m_actorToCombatUnits;
    std::unordered_map<const CombatUnit*, engine::Ref<Actor>> m_combatUnitToActor;
};

} // namespace Pellorin::GameCore::Ingame

namespace Pellorin::GameCore::UI {

/// The views, one for each exact class: a view is not found under its base.
class UIRootContainer {
public:
    /// False when a view of that class has the place already.
    bool Register(UIRoot& ui) { return m_typeToUIObj.emplace(typeid(ui), ui).second; }
    void Unregister(UIRoot& ui) { m_typeToUIObj.erase(typeid(ui)); }
    void Clear(bool destroy);

    template <std::derived_from<UIRoot> T>
    engine::Ref<T> Get() const
    {
        const auto entry = m_typeToUIObj.find(typeid(T));
        return entry == m_typeToUIObj.end() ? engine::Ref<T>() : entry->second.As<T>();
    }

private:
    std::map<std::type_index, engine::Ref<UIRoot>> m_typeToUIObj;
};

} // namespace Pellorin::GameCore::UI
