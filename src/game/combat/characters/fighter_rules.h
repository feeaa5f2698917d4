#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace ProjectVQ {

/// No experience is gained from this level on.
inline constexpr int kMaxHeroLevel = 30;

/// The shield that a row's text gives: a number, or a percentage of `maxHP`. Nothing for an empty text.
std::optional<int> ShieldFromText(std::string_view text, int maxHP);

/// Whether a hit staggers, for a `roll` from 0 to 100. The hit's chance and the enemy's rate are percentages.
bool Staggers(int staggerChance, int staggerRate, float roll);

/// Draws whether an enemy is an elite, and of which kind. Bigger enemies are more often, and none is early in the game.
std::optional<int> RollEliteKind(int biomass, int levelsCleared);

/// What a kill is worth. `enhancePercent` is the level's, `fasterLearning` the hero's percentage.
int KillExperience(int biomass, int enhancePercent, int expBonus, int fasterLearning);

struct LevelProgress {
    bool operator==(const LevelProgress&) const = default;

    int level = 1;
    int exp = 0; ///< Within the level.
};

/// Turns experience into levels for as long as it covers a requirement. A level without one keeps the remainder.
LevelProgress SpendExperience(LevelProgress progress, const std::function<std::optional<int>(int)>& requirementOf);

} // namespace ProjectVQ
