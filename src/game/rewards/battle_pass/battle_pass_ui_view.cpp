/*
 * Runs the pass screen, from the stored season record to the claimed reward. GetDBData updates and
 * reloads the record; Reload then reads it, builds the rows, works out the rank reached and sets
 * the cells' states, each step resting on those before it. GetReward marks a cell as claimed,
 * checks the season, hands out the reward, writes the record and reads it back. Both wait on
 * storage and may outlast the view, so they hold a reference to it and test that before they
 * redraw.
 */
#include "game/rewards/battle_pass/battle_pass_ui_view.h"

#include "engine/base/log.h"
#include "engine/locale/locale.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/cloudsave/branches/battle_pass_modifier.h"
#include "game/cloudsave/branches/equipment_modifiers.h"
#include "game/cloudsave/db_data.h"
#include "game/cloudsave/seasons/season_time_getter.h"
#include "game/combat/characters/hero.h"
#include "game/core/data/save_data.h"
#include "game/core/startup/game_mananger.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/progression/equipment/equipment_levels.h"
#include "game/rewards/battle_pass/battle_pass_block.h"
#include "game/rewards/battle_pass/battle_pass_button.h"
#include "game/rewards/chests/chest_slot_manager.h"
#include "game/rewards/chests/lucky_draw_manager.h"
#include "game/rewards/coin_burst.h"
#include "game/rewards/collect_item_view.h"
#include "game/rewards/currency_grant.h"
#include "game/ui/menu_manager.h"
#include "game/ui/town/town_ui_container.h"
#include "game/ui/widgets/visibility.h"

#include <fmt/format.h>

ENGINE_REGISTER(BattlePassUIView);

using namespace engine;
using namespace ProjectVQ;
using ProjectVQ::UI::CollectItemView;
using ProjectVQ::UI::FlyCurrency;

namespace {

/// What a currency reward grants this season, and of which currency; nothing for other kinds.
std::optional<std::pair<int, FlyCurrency>> CurrencyOf(const BattlePassBaseReward& reward, int season)
{
    const auto grant = [](const int* amount, FlyCurrency currency) -> std::optional<std::pair<int, FlyCurrency>> {
        // An empty cycle arrives here as a null amount and yields no grant.
        return amount ? std::optional(std::pair(*amount, currency)) : std::nullopt;
    };
    // The exact type is compared, which makes the static cast valid; a type derived from one of
    // these three would count as no currency.
    if (typeid(reward) == typeid(BattlePassGem)) {
        return grant(CycleEntry(static_cast<const BattlePassGem&>(reward).gemCycle, season), FlyCurrency::Gem);
    }
    if (typeid(reward) == typeid(BattlePassGold)) {
        return grant(CycleEntry(static_cast<const BattlePassGold&>(reward).goldCycle, season), FlyCurrency::Gold);
    }
    if (typeid(reward) == typeid(BattlePassKey)) {
        return grant(CycleEntry(static_cast<const BattlePassKey&>(reward).keyCycle, season), FlyCurrency::Key);
    }
    return std::nullopt;
}

} // namespace

void BattlePassUIView::Describe(Type<BattlePassUIView>& type)
{
    type.Extends<TownUI>();
    type.Field("seasonTitle", &BattlePassUIView::seasonTitle);
    type.Field("battlePassSeason", &BattlePassUIView::battlePassSeason);
    type.Field("battlePassBlockObj", &BattlePassUIView::battlePassBlockObj);
    type.Field("battlePassBlockContent", &BattlePassUIView::battlePassBlockContent);
    type.Field("DiamondFly", &BattlePassUIView::DiamondFly);
    type.Field("GoldFly", &BattlePassUIView::GoldFly);
    type.Field("KeyFly", &BattlePassUIView::KeyFly);
    type.Field("seasonEndObj", &BattlePassUIView::seasonEndObj);
    type.Field("closeButton", &BattlePassUIView::closeButton);
}

void BattlePassUIView::Initial()
{
    if (closeButton) {
        closeButton->OnClick.Add(*this, &BattlePassUIView::CloseViaMenuManager);
    }
    for (const Data::EquipmentData& row : AllRows<Data::EquipmentData>()) {
        // Keeps pointers to the table's rows, which therefore must stay in place as long as this
        // view uses them.
        m_allEquipmentDatas.push_back(&row);
    }
    battlePassChestDatas = AllRows<Data::BattlePassChestData>();
    equipLevelMinLevel = LowestEquipmentLevels();
    // The bursts fly to the currency panel, which lies in another scene.
    const MenuManager& menus = *MenuManager::instance;
    for (auto [burst, panel] : {std::pair(DiamondFly, menus.gemPanel), std::pair(GoldFly, menus.goldPanel),
                                std::pair(KeyFly, menus.keyPanel)}) {
        // A target that is already set takes precedence over the panel.
        if (burst && !burst->flyTo) {
            burst->flyTo = panel;
        }
    }
}

void BattlePassUIView::CloseViaMenuManager()
{
    // Passes the opposite of the present state, so the same call closes an open view and would
    // open a closed one.
    MenuManager::instance->SetBattlePassView(!GetNode().IsActiveSelf());
}

Task<> BattlePassUIView::GetDBData()
{
    const Ref<BattlePassUIView> self = this;
    // The number of ranks only ever grows. Reload repeats this step because it can also run
    // without GetDBData before it.
    maxRank = std::max(maxRank, battlePassSeason->RankCount());
    // The season update is given the numbers of tracks and ranks and has to finish before the
    // reloads, which would otherwise read the record as it was before.
    co_await DBModifier::BattlePassModifier::UpdateSeason(Count(battlePassSeason->battlePasses), maxRank);
    co_await Record().ReloadBattlePass();
    co_await Record().ReloadSeaonIDIndex();
    if (self) {
        Reload();
    }
}

void BattlePassUIView::Reload()
{
    maxRank = std::max(maxRank, battlePassSeason->RankCount());
    ReadCurrentRecord();
    // Must be set before the rows are built, since each cell picks its cycle entry by this number.
    // It counts from 0 and the title from 1, so index 0 is shown as season 1.
    currentSeason = Record().seasonIndex();
    if (seasonTitle) {
        seasonTitle->SetText(Locale::Translate("Common_Season") + std::to_string(currentSeason + 1));
    }
    // Rows start out locked, and their real states need both the record and the rank reached, so
    // ApplyStates comes after those. The button is last because it asks this view for the results.
    RebuildRows();
    RefreshBattlePassUI();
    ApplyStates();
    RefreshButton();
}

void BattlePassUIView::ReadCurrentRecord()
{
    seasonID = Record().seasonID();
    const std::vector<Data::BattlePassData> seasons = Record().GetAllBattlePassDataCopy();
    const auto current = std::ranges::find(seasons, seasonID, &Data::BattlePassData::season);
    // If the list has no entry for this season, the data read earlier stays in place.
    if (current != seasons.end()) {
        currentBattlePassData = *current;
    }
}

void BattlePassUIView::RebuildRows()
{
    // Cleared before the children are destroyed, so the list does not keep rows that are gone.
    // Without a container or template it stays empty, and the loops over rows do nothing.
    battlePassBlocks.clear();
    if (!battlePassBlockContent || !battlePassBlockObj) {
        return;
    }
    battlePassBlockContent->DestroyChildren();
    const std::vector<BattlePass>& tracks = battlePassSeason->battlePasses;
    for (int rank = 0; rank < maxRank; ++rank) {
        const Ref<BattlePassBlock> row = Spawn(battlePassBlockObj, {.parent = battlePassBlockContent, .active = true});
        // A press can come at any later time and is therefore guarded against a view that is gone.
        // The two lookups below are used while SetBattlePassBlock fills the row.
        row->buttonClick = IfAlive(*this, [this](int r, int track) { GetReward(r, track); });
        row->findWeaponSprite = [this](Image& image, const std::string& name) { FindWeaponSprite(image, name); };
        row->findChest = [this](BattlePassReward& cell, int id) { FindChest(cell, id); };
        std::vector<std::shared_ptr<BattlePassBaseReward>> rewards;
        for (const BattlePass& track : tracks) {
            // A reward's position in this list is the track number that a press hands back to
            // GetReward; the two agree because a season's tracks are equally long.
            if (rank < Count(track.rewards)) {
                rewards.push_back(At(track.rewards, rank));
            }
        }
        const std::vector states(rewards.size(), RewardCollectState::locked);
        // A rank beyond the last rule still gets a row, with an empty label.
        const BPRule* rule = RuleAt(rank);
        row->SetBattlePassBlock(rewards, states, rank, rule ? RankLabel(*rule) : std::string(), currentSeason);
        battlePassBlocks.push_back(row);
    }
}

void BattlePassUIView::ApplyStates()
{
    for (int rank = 0; rank < Count(battlePassBlocks); ++rank) {
        BattlePassBlock& row = *At(battlePassBlocks, rank);
        for (int track = 0; track < row.GetBattlePassRewardsCount(); ++track) {
            // The count covers all cells of the row, also those without a reward; GetRewardState
            // copes with tracks that the record lacks.
            row.ChangeRewardState(track, GetRewardState(rank, track));
        }
    }
}

RewardCollectState BattlePassUIView::GetRewardState(int rank, int track) const
{
    // A claim under way is not in the record yet. Without this test, a reload during the wait
    // would offer the same reward again.
    if (m_claiming.contains({rank, track})) {
        return RewardCollectState::collected;
    }
    // The record may have been made for a ladder of another size.
    const auto& tracks = currentBattlePassData.rewardStates;
    // The record is ordered by track first and rank second, the reverse of the arguments. Only a
    // stored "collected" counts; whether anything else is claimable follows from the rank reached.
    if (track < Count(tracks) && rank < Count(At(tracks, track).rewardCollectStates) &&
        At(tracks[track].rewardCollectStates, rank) == static_cast<int>(RewardCollectState::collected)) {
        return RewardCollectState::collected;
    }
    // The current rank is a count, so with 3 ranks reached the indices 0, 1 and 2 are claimable
    // and 3 is still locked.
    return rank < currentRank ? RewardCollectState::canCollect : RewardCollectState::locked;
}

bool BattlePassUIView::CheckUnCollectReward() const
{
    // Walks the season's tracks and not the rows on screen, so the button gets its answer even
    // when no rows have been built.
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
    // Without cached level data the hero counts as level 0, which leaves every hero goal above 0
    // unmet.
    const auto* hero = Hero::Instance->HeroLevelDataCache();
    const DungeonManager& dungeon = *DungeonManager::instance;
    const BattlePassProgress progress{.heroLevel = hero ? hero->Level : 0,
                                      .mainRoadLevels = dungeon.doneDungeonTimes,
                                      .clearedLevels = Count(dungeon.doneDungeonIds)};
    // There can be more rules than rewards: 12 rules met on a ladder of 10 ranks give rank 10,
    // which keeps the rank within the rows.
    currentRank = std::min(maxRank, battlePassSeason->battlePassRule.RanksReached(progress));
}

void BattlePassUIView::RefreshButton() const
{
    if (BattlePassButton::instance) {
        BattlePassButton::instance->Refresh();
    }
}

Task<> BattlePassUIView::GetReward(int rank, int num)
{
    // A bad track number is refused here too, because the row reports it as locked.
    if (rank < 0 || rank >= Count(battlePassBlocks) ||
        At(battlePassBlocks, rank)->GetRewardState(num) != RewardCollectState::canCollect) {
        co_return;
    }
    const Ref<BattlePassUIView> self = this;
    // Claimed on screen at once, so that a second tap finds nothing to claim while the season is read.
    At(battlePassBlocks, rank)->ChangeRewardState(num, RewardCollectState::collected);
    // The cell's state is lost when the rows are rebuilt; this entry survives that and keeps the
    // reward claimed until the record says so.
    m_claiming.emplace(rank, num);
    // The season may have ended while the screen was open. Nothing is granted then: the pending
    // claims belong to the old season and are dropped, the notice is shown, and the new season is
    // loaded.
    if (co_await DBModifier::SeasonTimeGetter::SimpleGet() != seasonID) {
        if (self) {
            m_claiming.clear();
            SetShown(seasonEndObj, true);
            co_await GetDBData();
        }
        co_return;
    }
    // Copying the shared pointer keeps the reward alive through the waits below, even if the
    // season asset lets go of it.
    const std::shared_ptr<BattlePassBaseReward> reward = At(battlePassSeason->battlePasses, num).rewards.at(rank);
    CollectItemView& popUp = *GetTownView<CollectItemView>();
    popUp.Init();
    const int season = currentSeason;
    if (const auto currency = CurrencyOf(*reward, season)) {
        const auto [amount, kind] = *currency;
        popUp.InsertCollectItem(CollectItemCollect{.icon = reward->rewardSprite,
                                                   .amountText = fmt::format("x{0}", amount),
                                                   .nameText = Locale::Translate(reward->titleName)});
        // Adding the amount is left to FlyDo, which the popup holds as its action; the code below
        // goes on without waiting for it.
        popUp.InsertAction(IfAlive(*this, [this, rank, num, amount, kind] { FlyDo(rank, num, amount, kind); }));
        popUp.Show();
    } else if (const auto* weapon = dynamic_cast<const BattlePassWeapon*>(reward.get())) {
        if (const BPWeapon* cards = CycleEntry(weapon->weaponCycle, season)) {
            co_await GrantEquipment(*cards);
        }
    } else if (const auto* chest = dynamic_cast<const BattlePassTreasure*>(reward.get())) {
        if (const int* id = CycleEntry(chest->treasureIDCycle, season)) {
            co_await OpenChest(*id);
        }
    }
    // Takes the track before the rank, the other way round from this method. Items and chests are
    // awaited above, so their step is over before the claim is recorded.
    co_await DBModifier::BattlePassModifier::UpdateData(num, rank, static_cast<int>(RewardCollectState::collected));
    co_await Record().ReloadBattlePass();
    if (self) {
        // Dropped only after the reload, when the record itself can show the claim; any earlier
        // and the cell could turn claimable again for a moment.
        m_claiming.erase({rank, num});
        ReadCurrentRecord();
        RefreshBattlePassUI();
        ApplyStates();
        RefreshButton();
    }
    // Touches nothing of the view, so it runs even when the view is gone.
    GameMananger::Instance().UpdateTextWithPlayer();
}

// The cards are taken by value, so the coroutine owns its copy and does not depend on the season
// asset while it waits.
Task<> BattlePassUIView::GrantEquipment(BPWeapon cards)
{
    const auto row = std::ranges::find(m_allEquipmentDatas, cards.weaponName, &Data::EquipmentData::Name);
    if (row == m_allEquipmentDatas.end()) {
        Log::Warning("The battle pass names no item: {}", cards.weaponName);
        co_return;
    }
    // The list holds pointers, hence one dereference for the iterator and one for the row.
    const Data::EquipmentData& item = **row;
    CollectItemView& popUp = *GetTownView<CollectItemView>();
    popUp.InsertCollectItem(CollectItemCollect{.icon = item.GetWeaponImage(),
                                               .amountText = fmt::format("x{0}", cards.amount),
                                               .nameText = Locale::Translate("Equipments/EquipmentName_" + item.Name)});
    popUp.Show();
    // Cards for an item the player owns add to its progress. Otherwise the item is created at the
    // lowest level of its rarity, or at 1 if none is listed, with the cards as progress: 5 cards
    // for a new item start it with progress 5.
    if (Record().GetEquipmentCopyByID(item.ID)) {
        co_await DBModifier::OwingEquipmentModifier::AddProgress(item.ID, cards.amount);
    } else {
        const auto level = equipLevelMinLevel.find(item.Rarity);
        GameMananger::Instance().Player->NewEquipment.push_back(item.ID);
        co_await DBModifier::OwingEquipmentModifier::Add(
            {.EquipmentSourceID = item.ID,
             .Level = level != equipLevelMinLevel.end() ? level->second : 1,
             .Progress = cards.amount});
    }
    // Needed after either branch, so that the next ownership test sees this grant.
    co_await Record().ReloadOwingEquipment();
}

Task<> BattlePassUIView::FlyDo(int rank, int num, int amount, FlyCurrency flyCurrency)
{
    const Ref<CoinBurst> burst = flyCurrency == FlyCurrency::Gold  ? GoldFly
                                 : flyCurrency == FlyCurrency::Key ? KeyFly
                                                                   : DiamondFly;
    // The popup runs this later, when the rows may have been rebuilt, so the cell is looked up
    // again by its indices instead of being held. The burst then starts from where the cell
    // stands.
    if (rank < Count(battlePassBlocks)) {
        if (const Ref<Node> cell = At(battlePassBlocks, rank)->GetBattlePassReward(num)->GetNode(); cell && burst) {
            burst->GetNode().SetPosition(cell->Position());
        }
    }
    if (burst) {
        burst->PlayResponse();
    }
    // Does not depend on the burst: without one the amount is still granted, just with no
    // animation.
    co_await UI::GrantCurrency(flyCurrency, amount);
    GameMananger::Instance().UpdateTextWithPlayer();
}

Task<> BattlePassUIView::OpenChest(int id)
{
    // Checked before any screen changes, so an unknown id leaves the pass open.
    const Data::BattlePassChestData* row = FindRow<Data::BattlePassChestData>(id);
    if (!row) {
        Log::Error("The battle pass names chest {}, which the table lacks", id);
        co_return;
    }
    // The reveal takes the whole screen; it opens the pass again when it closes.
    if (const Ref<BattlePassUIView> pass = GetTownView<BattlePassUIView>()) {
        pass->Close();
    }
    MenuManager::instance->SetLuckyDrawView(MenuManager::LuckDrawReturnMenu::BattlePass);
    // The chest's task has to finish before the first chest is spawned. GetReward waits for this
    // whole method and records the claim afterwards.
    co_await ChestSlotManager::instance->OpenBattlePassTreasure(*row);
    if (LuckyDrawManager::instance) {
        LuckyDrawManager::instance->SpawnFirstChest();
    }
}

void BattlePassUIView::FindChest(BattlePassReward& reward, int id) const
{
    const auto row = std::ranges::find(battlePassChestDatas, id, &Data::BattlePassChestData::ID);
    // An unknown id is passed over quietly, and the cell keeps the reward's own sprite; only
    // opening such a chest logs an error.
    if (row != battlePassChestDatas.end()) {
        reward.SetUpBattlePassChest(*row);
    }
}

void BattlePassUIView::FindWeaponSprite(Image& image, const std::string& weaponName) const
{
    const auto row = std::ranges::find(m_allEquipmentDatas, weaponName, &Data::EquipmentData::Name);
    if (row != m_allEquipmentDatas.end()) {
        image.SetSprite((*row)->GetWeaponImage());
    }
}

const BPRule* BattlePassUIView::RuleAt(int rank) const
{
    const std::vector<BPRule>& rules = battlePassSeason->battlePassRule.bPRules;
    // Callers may pass -1, the rank below the first, or a rank past the last rule; both give null.
    return rank >= 0 && rank < Count(rules) ? &At(rules, rank) : nullptr;
}

int BattlePassUIView::GetNextRankRuleParameter() const
{
    // The number of ranks reached is also the index of the next one: after 3 ranks, index 3 is the
    // fourth rule. At the top of the ladder there is none, and the result is 0.
    const BPRule* rule = currentRank < maxRank ? RuleAt(currentRank) : nullptr;
    return rule ? rule->goal : 0;
}

ReachGoal BattlePassUIView::GetCurrentReachGoal() const
{
    const BPRule* rule = currentRank < maxRank ? RuleAt(currentRank) : nullptr;
    return rule ? rule->reachGoal : ReachGoal::None;
}

int BattlePassUIView::GetCurrentRankRuleParameter() const
{
    // This is the goal of the last rank reached. Before the first rank the index is -1 and the
    // result 0, so the button measures its progress from nothing.
    const BPRule* rule = RuleAt(currentRank - 1);
    return rule ? rule->goal : 0;
}

Sprite BattlePassUIView::GetCurrentRankImage() const
{
    // An index from 0, so the third track. The sprite belongs to the next rank to reach, and it is
    // empty at the top of the ladder or where that track has no reward.
    constexpr int kShownTrack = 2;
    const std::vector<BattlePass>& tracks = battlePassSeason->battlePasses;
    if (currentRank >= maxRank || kShownTrack >= Count(tracks) ||
        currentRank >= Count(At(tracks, kShownTrack).rewards)) {
        return {};
    }
    return At(At(tracks, kShownTrack).rewards, currentRank)->rewardSprite;
}

std::string BattlePassUIView::GetNextRankRuleText() const
{
    const BPRule* rule = currentRank < maxRank ? RuleAt(currentRank) : nullptr;
    return rule ? RankLabel(*rule) : std::string();
}

std::string BattlePassUIView::GetCurrentRankRuleText() const
{
    // The label of the last rank reached, empty as long as none is.
    const BPRule* rule = RuleAt(currentRank - 1);
    return rule ? RankLabel(*rule) : std::string();
}
