#pragma once

// What nearly every class of the game uses of the framework, under short names.

#include "engine/base/log.h"
#include "engine/base/slot.h"
#include "game/core/const.h"
#include "game/core/framework/game_manager.h"
#include "game/core/tools/timer_manager.h"

using Pellorin::GameCore::GameManager;
using Pellorin::GameCore::Data::StatsField;
using Pellorin::GameCore::Ingame::Actor;
using Pellorin::GameCore::Ingame::CombatUnit;
using Pellorin::GameCore::Ingame::SceneInitialableObject;
using Pellorin::GameCore::Tool::TimerManager;
using Pellorin::GameCore::UI::UIRoot;

/// The time scale while a modal view is open. It is not 0, so that a timer of one frame still fires.
inline constexpr float kModalTimeScale = 1e-5F;

/// The registered view of exactly this class, or none.
template <class View>
engine::Ref<View> GetView()
{
    return GameManager::Instance().UIRootContainer.Get<View>();
}

/// A table in file order. Rows never change or move, so pointers to them may be kept.
template <class Row>
std::span<const Row> AllRows()
{
    return GameManager::Instance().GameDataManager.Rows<Row>();
}

/// The first row with this id, or null.
template <class Row>
const Row* FindRow(int id)
{
    return GameManager::Instance().GameDataManager.GetGameData<Row>(id);
}

/// The same for a row that must exist: throws when it does not.
template <class Row>
const Row& GetRow(int id)
{
    const Row* row = FindRow<Row>(id);
    if (!row) {
        throw engine::Error("{} has no row {}", engine::ShortName(typeid(Row)), id);
    }
    return *row;
}

/// Null for an actor that is destroyed or was never registered.
inline std::shared_ptr<CombatUnit> UnitOf(engine::Ref<Actor> actor)
{
    return GameManager::Instance().CombatUnitContainer.GetByActor(actor);
}

inline engine::Ref<Actor> ActorOf(const std::shared_ptr<CombatUnit>& unit)
{
    return GameManager::Instance().ActorContainer.GetByUnit(unit);
}
