#pragma once

#include "engine/reflect/asset.h"
#include "engine/reflect/type.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

#include <span>

namespace ProjectVQ {

enum class ReachGoal { None, HeroLevel, MainRoad, ClearLevel };

/// Stored as their numbers; `canCollect` never is.
enum class RewardCollectState { locked, collected, canCollect };

/// What one rank asks of the player.
struct BPRule {
    static void Describe(engine::Type<BPRule>& type);

    ReachGoal reachGoal = ReachGoal::None;
    int goal = 0;
};

/// What the goals are measured against.
struct BattlePassProgress {
    int heroLevel = 0;
    int mainRoadLevels = 0;
    int clearedLevels = 0;
};

struct BattlePassRule {
    static void Describe(engine::Type<BattlePassRule>& type);

    /// Ranks are reached in order: a goal that is met above one that is not does not count.
    int RanksReached(const BattlePassProgress& progress) const;

    std::vector<BPRule> bPRules; ///< By rank.
};

/// A reward of the pass. Each kind has a cycle, of which the season's number picks the entry.
struct BattlePassBaseReward : engine::Asset {
    static void Describe(engine::Type<BattlePassBaseReward>& type);

    std::string titleName; ///< A term.
    engine::Sprite rewardSprite;
    bool useRewardSprite = false; ///< Kept with the asset; the game reads the sprite whatever it says.
};

struct BattlePassGem : BattlePassBaseReward {
    static void Describe(engine::Type<BattlePassGem>& type);

    std::vector<int> gemCycle;
};

struct BattlePassGold : BattlePassBaseReward {
    static void Describe(engine::Type<BattlePassGold>& type);

    std::vector<int> goldCycle;
};

struct BattlePassKey : BattlePassBaseReward {
    static void Describe(engine::Type<BattlePassKey>& type);

    std::vector<int> keyCycle;
};

/// Cards of one item, named as in the equipment table.
struct BPWeapon {
    static void Describe(engine::Type<BPWeapon>& type);

    std::string weaponName;
    int amount = 0; ///< Cards.
};

struct BattlePassWeapon : BattlePassBaseReward {
    static void Describe(engine::Type<BattlePassWeapon>& type);

    std::vector<BPWeapon> weaponCycle;
};

/// The effects that stand on a chest's cell, for one type of chest.
struct TreasureParticles {
    static void Describe(engine::Type<TreasureParticles>& type);

    std::vector<engine::Ref<engine::Node>> particles; ///< Templates.
};

/// A chest of the battle-pass table, opened in the card reveal.
struct BattlePassTreasure : BattlePassBaseReward {
    static void Describe(engine::Type<BattlePassTreasure>& type);

    std::vector<int> treasureIDCycle;                 ///< `BattlePassChestData` ids.
    std::vector<TreasureParticles> treasureParticles; ///< By chest type.
};

/// One track of rewards.
struct BattlePass {
    static void Describe(engine::Type<BattlePass>& type);

    std::vector<std::shared_ptr<BattlePassBaseReward>> rewards; ///< By rank.
};

/// The ladder of a season: a goal for each rank, and equally long tracks of rewards.
struct BattlePassSeason : engine::Asset {
    static void Describe(engine::Type<BattlePassSeason>& type);

    int RankCount() const;

    BattlePassRule battlePassRule;
    std::vector<BattlePass> battlePasses;
};

} // namespace ProjectVQ
