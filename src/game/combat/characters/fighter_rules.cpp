/*
 * Turns plain arguments into combat numbers: shields, staggering, elite draws, kill experience and
 * level-ups. The functions share no state and do not call one another. The elite draw rolls its
 * own random numbers, while the stagger roll comes from the caller.
 */
#include "game/combat/characters/fighter_rules.h"

#include "engine/base/error.h"
#include "engine/base/random.h"
#include "engine/base/text.h"

namespace ProjectVQ {

using namespace engine;

namespace {

constexpr float kPercent = 0.01F;
constexpr int kEliteOdds = 50; ///< Against an enemy's biomass.
constexpr int kLevelsBeforeElites = 3;
constexpr int kLevelsBeforeThirdElite = 5;

} // namespace

std::optional<int> ShieldFromText(std::string_view text, int maxHP)
{
    if (text.empty()) {
        return std::nullopt;
    }
    if (const auto points = ParseInt(text)) {
        return points;
    }
    // "25%" of 210 HP is 52.5, which gives a shield of 52.
    const auto percent = ParseInt(Replace(text, "%", ""));
    if (!percent) {
        throw Error("a shield is a number or a percentage, not \"{}\"", text);
    }
    return Truncate(static_cast<float>(maxHP) * kPercent * static_cast<float>(*percent));
}

bool Staggers(int staggerChance, int staggerRate, float roll)
{
    // A chance of 50 against a rate of 40 gives 20, so rolls below 20 stagger.
    return static_cast<float>(staggerChance) / 100 * (static_cast<float>(staggerRate) / 100) * 100 > roll;
}

std::optional<int> RollEliteKind(int biomass, int levelsCleared)
{
    if (biomass < Random().Int(0, kEliteOdds) || levelsCleared < kLevelsBeforeElites) {
        return std::nullopt;
    }
    return Random().Int(0, levelsCleared < kLevelsBeforeThirdElite ? 2 : 3);
}

int KillExperience(int biomass, int enhancePercent, int expBonus, int fasterLearning)
{
    const float levelFactor = static_cast<float>(enhancePercent) * kPercent * static_cast<float>(expBonus);
    return Truncate(static_cast<float>(biomass) * levelFactor * (1 + static_cast<float>(fasterLearning) / 100));
}

LevelProgress SpendExperience(LevelProgress progress, const std::function<std::optional<int>(int)>& requirementOf)
{
    // The need is looked up afresh after each level: 250 experience at level 1, with needs of 100,
    // 120 and 200, ends at level 3 with 30 left.
    for (auto need = requirementOf(progress.level); need && progress.exp >= *need;
         need = requirementOf(progress.level)) {
        progress.exp -= *need;
        ++progress.level;
    }
    return progress;
}

} // namespace ProjectVQ
