#pragma once

#include "game/core/data/item_records.h"
#include "game/core/data/reward_tables.h"
#include "game/rewards/battle_pass/battle_pass_season.h"
#include "game/rewards/shop/shop_cards.h"
#include "game/ui/town/town_ui.h"

#include <map>
#include <set>

class BattlePassBlock;
class BattlePassReward;
class CoinBurst;

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

/// The battle pass: a ladder of ranks, each with a reward on every track, claimed one at a time once reached.
class BattlePassUIView : public TownUI {
public:
    static void Describe(engine::Type<BattlePassUIView>& type);

    void Initial() override;
    /// Shows it when it is hidden, and hides it when it is shown.
    void CloseViaMenuManager() override;

    /// Gives the record this season's lists if it lacks them, reads it anew and rebuilds the ladder.
    engine::Task<> GetDBData();
    /// Rebuilds the ladder from the cached record.
    void Reload();
    /// Claims the reward of track `num` at rank `rank`.
    engine::Task<> GetReward(int rank, int num);
    engine::Task<> FlyDo(int rank, int num, int amount, ProjectVQ::UI::FlyCurrency flyCurrency);
    void FindWeaponSprite(engine::Image& image, const std::string& weaponName) const;
    void FindChest(BattlePassReward& reward, int id) const;

    int GetRankCount() const { return maxRank; }
    int GetCurrentRank() const { return currentRank; }
    ProjectVQ::RewardCollectState GetRewardState(int rank, int track) const;
    bool CheckUnCollectReward() const;

    // For the town button: the next rank is the first not reached, the current one the last reached.

    int GetNextRankRuleParameter() const;
    ProjectVQ::ReachGoal GetCurrentReachGoal() const;
    int GetCurrentRankRuleParameter() const;
    engine::Sprite GetCurrentRankImage() const;
    std::string GetNextRankRuleText() const;
    std::string GetCurrentRankRuleText() const;

private:
    void RebuildRows();
    void RefreshBattlePassUI();
    void ReadCurrentRecord();
    void ApplyStates();
    void RefreshButton() const;
    engine::Task<> GrantEquipment(ProjectVQ::BPWeapon cards);
    static engine::Task<> OpenChest(int id);
    const ProjectVQ::BPRule* RuleAt(int rank) const;

    engine::Ref<engine::Text> seasonTitle;
    std::shared_ptr<ProjectVQ::BattlePassSeason> battlePassSeason;
    engine::Ref<BattlePassBlock> battlePassBlockObj; ///< The template of a row.
    engine::Ref<engine::Node> battlePassBlockContent;
    std::vector<engine::Ref<BattlePassBlock>> battlePassBlocks; ///< By rank.
    engine::Ref<CoinBurst> DiamondFly;
    engine::Ref<CoinBurst> GoldFly;
    engine::Ref<CoinBurst> KeyFly;
    engine::Ref<engine::Node> seasonEndObj;
    engine::Ref<engine::Button> closeButton;

    int currentSeason = 0;
    std::vector<const ProjectVQ::Data::EquipmentData*> m_allEquipmentDatas;
    std::span<const ProjectVQ::Data::BattlePassChestData> battlePassChestDatas;
    std::map<int, int> equipLevelMinLevel;
    int maxRank = 0;
    int currentRank = 0; ///< How many ranks are reached.
    ProjectVQ::Data::BattlePassData currentBattlePassData;
    std::int64_t seasonID = 0;
    /// Claims under way, by rank and track: claimed, whatever an earlier reload of the record says.
    std::set<std::pair<int, int>> m_claiming;
};
