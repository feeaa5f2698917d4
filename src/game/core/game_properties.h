#pragma once

/// The fixed numbers of the game's economy and progress.
namespace ProjectVQ::GameProperties {

// A pick-up is worth between these percentages of the level's base amount.
inline constexpr int dropGoldMin = 1;
inline constexpr int dropGoldMax = 3;
inline constexpr int dropHammerMin = 1;
inline constexpr int dropHammerMax = 3;

inline constexpr int maxUpgradeLevel = 5; ///< Of a rune.
inline constexpr int maxSalvageProgress = 300;
inline constexpr float runeLineMutiplier = 1.0F; ///< What each further cell of a chain adds to a cell's worth.
inline constexpr int characterMaxLevel = 100;

inline constexpr int treasureCycle = 10;
// How many stacks a chest's cards are split into.
inline constexpr int treasureMinCard = 2;
inline constexpr int treasureMaxCard = 7;

inline constexpr int zoneStages = 5;

inline constexpr int enhanceMonsterPersentage = 25;             ///< Percent added to monsters for each level id.
inline constexpr int enhanceMonsterPersentageBase = 100;        ///< Percent of that at the lowest difficulty.
inline constexpr int enhanceMonsterPersentageWithDiffIndex = 2; ///< Percent more for each difficulty above it.

} // namespace ProjectVQ::GameProperties
