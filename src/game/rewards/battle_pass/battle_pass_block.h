#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/core/data/reward_tables.h"
#include "game/rewards/battle_pass/battle_pass_season.h"

#include <functional>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

/// One reward of the pass ladder: its icon and count, and whether it is locked, claimable or claimed.
class BattlePassReward : public engine::Component {
public:
    static void Describe(engine::Type<BattlePassReward>& type);

    /// Shows the entry of the reward's cycle that this season picks.
    void SetReward(std::shared_ptr<ProjectVQ::BattlePassBaseReward> reward, int season);
    void SetCollect(ProjectVQ::RewardCollectState state);
    /// Shows a chest reward's chest, with the effects that its type has.
    void SetUpBattlePassChest(const ProjectVQ::Data::BattlePassChestData& battlePassChestData);
    ProjectVQ::RewardCollectState GetRewardCollectState() const { return rewardCollectState; }
    engine::Ref<engine::Image> GetIconItem() const { return iconItem; }
    std::shared_ptr<ProjectVQ::BattlePassBaseReward> GetReward() const { return battlePassBaseReward; }

    std::function<void()> buttonClick;
    std::function<void(engine::Image&, const std::string&)> findWeaponSprite;
    std::function<void(BattlePassReward&, int)> findChest;

private:
    void OnStart() override;

    engine::Ref<engine::Image> frame;
    engine::Ref<engine::Image> iconItem;
    engine::Ref<engine::Node> lockIcon;
    engine::Ref<engine::Node> collectIcon;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> count;
    ProjectVQ::RewardCollectState rewardCollectState = ProjectVQ::RewardCollectState::locked;
    std::shared_ptr<ProjectVQ::BattlePassBaseReward> battlePassBaseReward;
    int currentSeason = 0;
};

/// One rank of the ladder: its goal and a reward on each track.
class BattlePassBlock : public engine::Component {
public:
    static void Describe(engine::Type<BattlePassBlock>& type);

    void SetBattlePassBlock(const std::vector<std::shared_ptr<ProjectVQ::BattlePassBaseReward>>& battlePassBaseRewards,
                            const std::vector<ProjectVQ::RewardCollectState>& rewardCollectStates, int rank,
                            std::string_view showRank, int currentSeason);
    void ChangeRewardState(int num, ProjectVQ::RewardCollectState state);
    ProjectVQ::RewardCollectState GetRewardState(int num) const;
    int GetBattlePassRewardsCount() const { return engine::Count(battlePassRewards); }
    engine::Ref<BattlePassReward> GetBattlePassReward(int num) const;
    std::string RankText() const;

    std::function<void(int rank, int track)> buttonClick;
    std::function<void(engine::Image&, const std::string&)> findWeaponSprite;
    std::function<void(BattlePassReward&, int)> findChest;

private:
    std::vector<engine::Ref<BattlePassReward>> battlePassRewards; ///< By track.
    engine::Ref<engine::Text> rankText;
    int rank = 0;
};

/// The label of a rank's goal: "None", "Hero 5", "2-1" for the sixth main-road level, "Clear 3".
std::string RankLabel(const ProjectVQ::BPRule& rule);

/// The entry of a reward cycle that a season picks; null for an empty cycle.
template <class Entry>
const Entry* CycleEntry(const std::vector<Entry>& cycle, int season)
{
    return cycle.empty() ? nullptr : &cycle[static_cast<std::size_t>(season) % cycle.size()];
}
