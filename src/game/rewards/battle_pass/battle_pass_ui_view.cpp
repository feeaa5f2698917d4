#include "game/rewards/battle_pass/battle_pass_ui_view.h"

#include "game/cloudsave/branches/battle_pass_modifier.h"
#include "game/cloudsave/db_data.h"
#include "game/combat/characters/hero.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/ui/menu_manager.h"

ENGINE_REGISTER(BattlePassUIView);

using namespace engine;
using namespace ProjectVQ;

void BattlePassUIView::Describe(Type<BattlePassUIView>& type)
{
    type.Extends<TownUI>();
    type.Field("battlePassSeason", &BattlePassUIView::battlePassSeason);
}

void BattlePassUIView::CloseViaMenuManager()
{
    MenuManager::instance->SetBattlePassView(!GetNode().IsActiveSelf());
}

Task<> BattlePassUIView::GetDBData()
{
    const int trackCount = Count(battlePassSeason->battlePasses);
    co_await DBModifier::BattlePassModifier::UpdateSeason(trackCount, battlePassSeason->RankCount());
    co_await Record().ReloadBattlePass();
    co_await Record().ReloadSeaonIDIndex();
    Reload();
}

void BattlePassUIView::Reload()
{
    maxRank = battlePassSeason->RankCount();
    const std::vector<Data::BattlePassData> seasons = Record().GetAllBattlePassDataCopy();
    const auto current = std::ranges::find(seasons, Record().seasonID(), &Data::BattlePassData::season);
    if (current != seasons.end()) {
        currentBattlePassData = *current;
    }
    RefreshBattlePassUI();
}

RewardCollectState BattlePassUIView::GetRewardState(int rank, int track) const
{
    // The record may have been made for a ladder of another size.
    const auto& tracks = currentBattlePassData.rewardStates;
    if (track < Count(tracks) && rank < Count(At(tracks, track).rewardCollectStates) &&
        At(tracks[track].rewardCollectStates, rank) == static_cast<int>(RewardCollectState::collected)) {
        return RewardCollectState::collected;
    }
    return rank < currentRank ? RewardCollectState::canCollect : RewardCollectState::locked;
}

bool BattlePassUIView::CheckUnCollectReward() const
{
    for (int track = 0; track < Count(battlePassSeason->battlePasses); ++track) {
        for (int rank = 0; rank < currentRank; ++rank) {
            if (GetRewardState(rank, track) == RewardCollectState::canCollect) {
                return true;
            }
        }
    }
    return false;
}

void BattlePassUIView::RefreshBattlePassUI()
{
    const auto* hero = Hero::Instance->HeroLevelDataCache();
    const DungeonManager& dungeon = *DungeonManager::instance;
    const BattlePassProgress progress{.heroLevel = hero ? hero->Level : 0,
                                      .mainRoadLevels = dungeon.doneDungeonTimes,
                                      .clearedLevels = Count(dungeon.doneDungeonIds)};
    currentRank = std::min(maxRank, battlePassSeason->battlePassRule.RanksReached(progress));
}
