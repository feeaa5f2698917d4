/*
 * Fills one row of the pass ladder and the reward cells in it. The block hands its own lookup
 * callbacks to a cell before it sets the cell's reward, because setting the reward calls them at
 * once to find an item's sprite or a chest's row. A cell picks the season's entry by the concrete
 * kind of its reward, while its collect state alone decides tint, icons and whether it can be
 * pressed. A press goes from the cell's button to the cell's callback and on to the block's, which
 * adds rank and track.
 */
#include "game/rewards/battle_pass/battle_pass_block.h"

#include "engine/locale/locale.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/core/framework.h"
#include "game/ui/widgets/visibility.h"

#include <fmt/format.h>

ENGINE_REGISTER(BattlePassReward);
ENGINE_REGISTER(BattlePassBlock);

using namespace engine;
using ProjectVQ::RewardCollectState;

namespace {

constexpr int kStagesPerZone = 5;
const Color kGreyed{0.45F, 0.45F, 0.5F, 1};
const Color kLit{1, 1, 1, 1};

} // namespace

std::string RankLabel(const ProjectVQ::BPRule& rule)
{
    using ProjectVQ::ReachGoal;
    switch (rule.reachGoal) {
    case ReachGoal::None:
        return Locale::Translate("None");
    case ReachGoal::HeroLevel:
        return Locale::Format("Hero {0}", rule.goal);
    case ReachGoal::MainRoad:
        // Goals count levels from 1, so one is taken off before the division and added back after
        // it. Goal 5 gives 4 / 5 + 1 = 1 and 4 % 5 + 1 = 5, thus "1-5"; goal 10 gives "2-5".
        return fmt::format("{0}-{1}", (rule.goal - 1) / kStagesPerZone + 1, (rule.goal - 1) % kStagesPerZone + 1);
    case ReachGoal::ClearLevel:
        return Locale::Format("Clear {0}", rule.goal);
    }
    // Reached only when the stored number matches no enumerator; the rank then has an empty label.
    return "";
}

void BattlePassReward::Describe(Type<BattlePassReward>& type)
{
    type.Field("frame", &BattlePassReward::frame);
    type.Field("iconItem", &BattlePassReward::iconItem);
    type.Field("lockIcon", &BattlePassReward::lockIcon);
    type.Field("collectIcon", &BattlePassReward::collectIcon);
    type.Field("button", &BattlePassReward::button);
    type.Field("count", &BattlePassReward::count);
}

void BattlePassReward::OnStart()
{
    // The handler looks at the callback when the press comes, so one that is set or replaced after
    // the start is still the one that runs.
    button->OnClick.Add(*this, [this] {
        if (buttonClick) {
            buttonClick();
        }
    });
}

void BattlePassReward::SetReward(std::shared_ptr<ProjectVQ::BattlePassBaseReward> reward, int season)
{
    using namespace ProjectVQ;
    battlePassBaseReward = std::move(reward);
    currentSeason = season;
    const BattlePassBaseReward& shown = *battlePassBaseReward;
    iconItem->SetSprite(shown.rewardSprite);
    // Points into the reward's own cycle, which the member above keeps alive. It stays null for a
    // chest, an empty cycle or an unknown kind, and the count is then blank.
    const int* amount = nullptr;
    if (const auto* gem = dynamic_cast<const BattlePassGem*>(&shown)) {
        amount = CycleEntry(gem->gemCycle, season);
    } else if (const auto* gold = dynamic_cast<const BattlePassGold*>(&shown)) {
        amount = CycleEntry(gold->goldCycle, season);
    } else if (const auto* key = dynamic_cast<const BattlePassKey*>(&shown)) {
        amount = CycleEntry(key->keyCycle, season);
    } else if (const auto* weapon = dynamic_cast<const BattlePassWeapon*>(&shown)) {
        if (const BPWeapon* cards = CycleEntry(weapon->weaponCycle, season)) {
            amount = &cards->amount;
            // Runs after the reward's own sprite was set, so a sprite found by the item's name
            // replaces it and an unknown name leaves it.
            if (findWeaponSprite) {
                findWeaponSprite(*iconItem, cards->weaponName);
            }
        }
    } else if (const auto* chest = dynamic_cast<const BattlePassTreasure*>(&shown)) {
        // The callback gets the whole cell, not just its image: SetUpBattlePassChest reads the
        // reward stored above to choose the effects.
        if (const int* id = CycleEntry(chest->treasureIDCycle, season); id && findChest) {
            findChest(*this, *id);
        }
    }
    count->SetText(amount ? std::to_string(*amount) : std::string());
}

void BattlePassReward::SetCollect(RewardCollectState state)
{
    rewardCollectState = state;
    // Locked and collected cells are both greyed and cannot be pressed; only their icons tell them
    // apart.
    const bool claimable = state == RewardCollectState::canCollect;
    button->SetInteractable(claimable);
    SetShown(lockIcon, state == RewardCollectState::locked);
    SetShown(collectIcon, state == RewardCollectState::collected);
    iconItem->SetColor(claimable ? kLit : kGreyed);
    frame->SetColor(claimable ? kLit : kGreyed);
}

void BattlePassReward::SetUpBattlePassChest(const ProjectVQ::Data::BattlePassChestData& battlePassChestData)
{
    iconItem->SetSprite(battlePassChestData.GetChestImage());
    const auto* chest = dynamic_cast<const ProjectVQ::BattlePassTreasure*>(battlePassBaseReward.get());
    // The chest's type serves as an index into the effects. A type beyond the list, or a reward
    // that is no chest, keeps the new image but gets no effects.
    const auto type = static_cast<std::size_t>(battlePassChestData.ChestType);
    if (!chest || type >= chest->treasureParticles.size()) {
        return;
    }
    for (const Ref<Node>& effect : chest->treasureParticles[type].particles) {
        Spawn(effect, {.parent = GetNode()});
    }
}

void BattlePassBlock::Describe(Type<BattlePassBlock>& type)
{
    type.Field("battlePassRewards", &BattlePassBlock::battlePassRewards);
    type.Field("rankText", &BattlePassBlock::rankText);
}

void BattlePassBlock::SetBattlePassBlock(
    const std::vector<std::shared_ptr<ProjectVQ::BattlePassBaseReward>>& battlePassBaseRewards,
    const std::vector<RewardCollectState>& rewardCollectStates, int blockRank, std::string_view showRank,
    int currentSeason)
{
    // The shortest of the three lists bounds the loop, so no index runs past any of them. With
    // four cells, three rewards and three states, three cells are filled and the fourth is hidden
    // below.
    const int cells = std::min({Count(battlePassRewards), Count(battlePassBaseRewards), Count(rewardCollectStates)});
    for (int i = 0; i < cells; ++i) {
        BattlePassReward& cell = *At(battlePassRewards, i);
        cell.findWeaponSprite = findWeaponSprite;
        cell.findChest = findChest;
        // Rank and index are copied into the handler, while the block's own callback is read at
        // the press and may be set later.
        cell.buttonClick = [this, blockRank, i] {
            if (buttonClick) {
                buttonClick(blockRank, i);
            }
        };
        cell.SetReward(At(battlePassBaseRewards, i), currentSeason);
        cell.SetCollect(At(rewardCollectStates, i));
    }
    // A track without a reward at this rank shows no cell.
    for (int i = cells; i < Count(battlePassRewards); ++i) {
        At(battlePassRewards, i)->GetNode().SetActive(false);
    }
    rank = blockRank;
    rankText->SetText(showRank);
}

void BattlePassBlock::ChangeRewardState(int num, RewardCollectState state)
{
    if (const Ref<BattlePassReward> cell = GetBattlePassReward(num)) {
        cell->SetCollect(state);
    }
}

RewardCollectState BattlePassBlock::GetRewardState(int num) const
{
    const Ref<BattlePassReward> cell = GetBattlePassReward(num);
    // A track number out of range reads as locked, so a caller that asks for a claimable cell
    // refuses it without a check of its own.
    return cell ? cell->GetRewardCollectState() : RewardCollectState::locked;
}

Ref<BattlePassReward> BattlePassBlock::GetBattlePassReward(int num) const
{
    return num >= 0 && num < Count(battlePassRewards) ? At(battlePassRewards, num) : Ref<BattlePassReward>();
}

std::string BattlePassBlock::RankText() const
{
    return rankText->GetText();
}
