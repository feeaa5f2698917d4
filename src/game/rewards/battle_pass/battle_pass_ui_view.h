#pragma once

#include "game/core/data/item_records.h"
#include "game/rewards/battle_pass/battle_pass_season.h"
#include "game/ui/town/town_ui.h"

/// The battle pass: this season's record, the ranks reached and what can be claimed. It draws no ladder yet.
class BattlePassUIView : public TownUI {
public:
    static void Describe(engine::Type<BattlePassUIView>& type);

    /// Shows it when it is hidden, and hides it when it is shown.
    void CloseViaMenuManager() override;

    /// Gives the record this season's lists if it lacks them, and reads it anew.
    engine::Task<> GetDBData();
    /// Works the ladder out from the cached record.
    void Reload();

    int GetRankCount() const { return maxRank; }
    int GetCurrentRank() const { return currentRank; }
    ProjectVQ::RewardCollectState GetRewardState(int rank, int track) const;
    bool CheckUnCollectReward() const;

private:
    void RefreshBattlePassUI();

    std::shared_ptr<ProjectVQ::BattlePassSeason> battlePassSeason;

    int maxRank = 0;
    int currentRank = 0; ///< How many ranks are reached.
    ProjectVQ::Data::BattlePassData currentBattlePassData;
};
