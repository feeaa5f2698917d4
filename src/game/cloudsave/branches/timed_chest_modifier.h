#pragma once

#include "game/cloudsave/db_modifier.h"
#include "game/rewards/timed_chest_save_data.h"

/// The chest slots: a node for each, and the list "All" of those ever written.
namespace DBModifier::TimedChestModifier {

std::string RootPath();
std::string GetAllTimedChestPath();
std::string GetID(int id);
std::string GetSlotState(int id);
std::string GetDeadLine(int id);

/// In the order of the list.
engine::Task<std::vector<std::shared_ptr<TimedChestSaveData>>> LoadAll(Prefetch prefetch = {});

/// Stores the slot whole or not at all. Updates may overlap: each takes the slot as it is when it starts, and the
/// last one started is the one that stays.
engine::Task<> UpdateData(std::shared_ptr<const TimedChestSaveData> timedChestSaveData, Callback OnSaved = {});

} // namespace DBModifier::TimedChestModifier
