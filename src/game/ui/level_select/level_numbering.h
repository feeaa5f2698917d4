#pragma once

#include "game/core/game_properties.h"

#include <algorithm>

/// How the levels are numbered across acts and difficulties, and how hard each is.
namespace LevelNumbering {

inline constexpr int kLevelsPerAct = ProjectVQ::GameProperties::zoneStages;
inline constexpr int kActsPerDifficulty = 5;

/// Percent of the usual step from one level to the next.
constexpr int DifficultyPercent(int difficulty)
{
    using namespace ProjectVQ::GameProperties;
    return enhanceMonsterPersentageBase + std::max(difficulty, 0) * enhanceMonsterPersentageWithDiffIndex;
}

/// The strength of a level's monsters, in percent of the first level's.
constexpr int MonsterPercent(int levelID, int difficulty)
{
    return 100 + levelID * ProjectVQ::GameProperties::enhanceMonsterPersentage * DifficultyPercent(difficulty) / 100;
}

} // namespace LevelNumbering
