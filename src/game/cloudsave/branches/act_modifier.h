#pragma once

#include "engine/base/slot.h"
#include "game/cloudsave/db_modifier.h"

#include <map>

/// The level select's own branch: two states for each level, and whether its tutorial has been shown.
namespace DBModifier::ActModifier {

struct LevelInfo {
    int complete = 0;
    int bouns = 0;
};

/// The levels read or written so far, by number.
inline engine::Slot<std::map<int, LevelInfo>> ActLevelInfo;

/// Fills `ActLevelInfo`, and answers 1.
engine::Task<int> GetAllLevelInfoOnce();

engine::Task<int> GetComplete(int level);
engine::Task<int> GetBouns(int level);
engine::Task<> SetComplete(int level, int stats);
engine::Task<> SetBouns(int level, int stats);
/// Forgets the levels, and keeps the tutorial's flag.
engine::Task<> ResetAll();

engine::Task<int> GetTutorial();
engine::Task<> SetTutorial(int stats);

} // namespace DBModifier::ActModifier
