/*
 * Describes the rules, rewards and tracks of a pass season to the engine's reflection and works
 * out how far a player has climbed. RanksReached tests the rules one by one through IsMet, while
 * RankCount looks only at the reward tracks, so the two numbers are independent and a caller has
 * to bring them together.
 */
#include "game/rewards/battle_pass/battle_pass_season.h"

ENGINE_REGISTER(ProjectVQ::BattlePassGem);
ENGINE_REGISTER(ProjectVQ::BattlePassGold);
ENGINE_REGISTER(ProjectVQ::BattlePassKey);
ENGINE_REGISTER(ProjectVQ::BattlePassWeapon);
ENGINE_REGISTER(ProjectVQ::BattlePassTreasure);
ENGINE_REGISTER(ProjectVQ::BattlePassSeason);

namespace ProjectVQ {

using namespace engine;

namespace {

// Goals are lower bounds, so reaching the exact number is enough: hero level 5 meets a goal of 5.
// A rank without a goal is met from the start and holds nobody up.
bool IsMet(const BPRule& rule, const BattlePassProgress& progress)
{
    switch (rule.reachGoal) {
    case ReachGoal::None:
        return true;
    case ReachGoal::HeroLevel:
        return progress.heroLevel >= rule.goal;
    case ReachGoal::MainRoad:
        return progress.mainRoadLevels >= rule.goal;
    case ReachGoal::ClearLevel:
        return progress.clearedLevels >= rule.goal;
    }
    // A stored number that matches no enumerator is never met, so the climb ends at that rank.
    return false;
}

} // namespace

void BPRule::Describe(Type<BPRule>& type)
{
    type.Field("reachGoal", &BPRule::reachGoal);
    type.Field("goal", &BPRule::goal);
}

void BattlePassRule::Describe(Type<BattlePassRule>& type)
{
    type.Field("bPRules", &BattlePassRule::bPRules);
}

int BattlePassRule::RanksReached(const BattlePassProgress& progress) const
{
    // The index of the first unmet rule equals the number of ranks reached. Hero goals 2, 5 and 8
    // at level 6 stop at index 2, so two ranks count; if all are met, the end iterator gives the
    // full size.
    const auto unmet = std::ranges::find_if_not(bPRules, [&](const BPRule& rule) { return IsMet(rule, progress); });
    return static_cast<int>(unmet - bPRules.begin());
}

void BattlePassBaseReward::Describe(Type<BattlePassBaseReward>& type)
{
    type.Field("titleName", &BattlePassBaseReward::titleName);
    type.Field("rewardSprite", &BattlePassBaseReward::rewardSprite);
    type.Field("useRewardSprite", &BattlePassBaseReward::useRewardSprite);
}

void BattlePassGem::Describe(Type<BattlePassGem>& type)
{
    // Title and sprite are described by the base, so each reward kind lists only what it adds.
    type.Extends<BattlePassBaseReward>();
    type.Field("gemCycle", &BattlePassGem::gemCycle);
}

void BattlePassGold::Describe(Type<BattlePassGold>& type)
{
    type.Extends<BattlePassBaseReward>();
    type.Field("goldCycle", &BattlePassGold::goldCycle);
}

void BattlePassKey::Describe(Type<BattlePassKey>& type)
{
    type.Extends<BattlePassBaseReward>();
    type.Field("keyCycle", &BattlePassKey::keyCycle);
}

void BPWeapon::Describe(Type<BPWeapon>& type)
{
    type.Field("weaponName", &BPWeapon::weaponName);
    type.Field("amount", &BPWeapon::amount);
}

void BattlePassWeapon::Describe(Type<BattlePassWeapon>& type)
{
    type.Extends<BattlePassBaseReward>();
    type.Field("weaponCycle", &BattlePassWeapon::weaponCycle);
}

void TreasureParticles::Describe(Type<TreasureParticles>& type)
{
    type.Field("particles", &TreasureParticles::particles);
}

void BattlePassTreasure::Describe(Type<BattlePassTreasure>& type)
{
    type.Extends<BattlePassBaseReward>();
    type.Field("treasureIDCycle", &BattlePassTreasure::treasureIDCycle);
    // Order matters here: a cell uses the chest's type as the index into this list.
    type.Field("treasureParticles", &BattlePassTreasure::treasureParticles);
}

void BattlePass::Describe(Type<BattlePass>& type)
{
    type.Field("rewards", &BattlePass::rewards);
}

void BattlePassSeason::Describe(Type<BattlePassSeason>& type)
{
    type.Field("battlePassRule", &BattlePassSeason::battlePassRule);
    type.Field("battlePasses", &BattlePassSeason::battlePasses);
}

int BattlePassSeason::RankCount() const
{
    // The longest track decides, and a season without tracks has 0 ranks.
    int longest = 0;
    for (const BattlePass& track : battlePasses) {
        longest = std::max(longest, Count(track.rewards));
    }
    return longest;
}

} // namespace ProjectVQ
