#pragma once

#include "game/cloudsave/db_modifier.h"

namespace DBModifier::TutorialStatsModifier {

/// 1 once the tutorial is finished.
engine::Task<int> GetTutorialStats();
engine::Task<> ChangeState(int state);

} // namespace DBModifier::TutorialStatsModifier

/// Main-road levels cleared this season, and the most there ever were.
namespace DBModifier::ZoneTimesModifier {

engine::Task<int> GetZoneTimes();
engine::Task<> SetZoneTImes(int times);
engine::Task<int> GetHighestDungeonTimes();
engine::Task<> SetHighestDungeonTimes(int times);

} // namespace DBModifier::ZoneTimesModifier

/// The place in the cycle of chests that won levels give.
namespace DBModifier::GamePropertyModifier {

engine::Task<int> GetChestCycleTimes();
engine::Task<> SetChestCycleTimes(int times);

} // namespace DBModifier::GamePropertyModifier

/// The ids of cleared levels.
namespace DBModifier::LevelSelectModifier {

std::string RootPath();

/// Reads the list, whatever it is given.
engine::Task<std::vector<int>> LoadAll(const Prefetch& prefetch = {});
engine::Task<> NewSeason();
engine::Task<> AddLevelSelect(int id);

} // namespace DBModifier::LevelSelectModifier
