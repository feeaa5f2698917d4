/*
 * Shows the level screen and hands each card the stat it stands for. A redraw writes the name and
 * points, then assigns abilities to the cards and shows or hides them by the hero's rank; raising
 * `OnRefresh` afterwards makes the cards draw themselves. Cards call `Refresh` after a step, so
 * one change reaches the whole screen. The reset removes the spent abilities one at a time and
 * ends in the same refresh.
 */
#include "game/progression/heroes/level_up_view.h"

#include "engine/locale/locale.h"
#include "engine/ui/graphics/text.h"
#include "game/cloudsave/branches/hero_modifiers.h"
#include "game/cloudsave/db_data.h"
#include "game/combat/characters/hero.h"
#include "game/core/data/combat_tables.h"
#include "game/core/ui/general_loading_screen.h"
#include "game/progression/heroes/hero_level_up_card.h"
#include "game/progression/heroes/hero_ranks.h"
#include "game/progression/runes/inventory_ui.h"
#include "game/ui/toasts/hint_view.h"

ENGINE_REGISTER(LevelUpView);

using namespace engine;
using ProjectVQ::Hero;
using ProjectVQ::UI::GeneralLoadingScreen;

namespace {

constexpr std::string_view kResetStatus = "Start reset level stats...";

} // namespace

void LevelUpView::Describe(Type<LevelUpView>& type)
{
    type.Field("playerNameText", &LevelUpView::m_playerNameText);
    type.Field("remainingPointsText", &LevelUpView::m_remainingPointsText);
    type.Field("heroLevelUpCards", &LevelUpView::heroLevelUpCards);
    type.Action("Button_ResetLevel", &LevelUpView::Button_ResetLevel);
}

void LevelUpView::OnEnable()
{
    Redraw();
    OnRefresh->Raise();
}

void LevelUpView::Refresh()
{
    // Must come before the event: it sets each `abilityID`, from which the cards then draw.
    Redraw();
    OnRefresh->Raise();
}

void LevelUpView::Redraw()
{
    const auto* level = Hero::Instance ? Hero::Instance->HeroLevelDataCache() : nullptr;
    const int points = level ? level->GetRemainingStatsPoint() : 0;
    m_playerNameText->SetText(Record().GetName());
    m_remainingPointsText->SetText(fmt::format("{}: {}", Locale::Translate("LevelUpView_RemainingStats"), points));
    ShowCardsByRank();
}

void LevelUpView::ShowCardsByRank()
{
    if (!Hero::Instance) {
        return;
    }
    const int heroId = Hero::Instance->dataSourceID;
    const ProjectVQ::Data::HeroAbilityData* stats = HeroRanks::StatListOf(heroId);
    if (!stats) {
        return;
    }
    const auto rankRecord = Record().GetHeroSkillDataById(heroId);
    // A hero without a rank record counts as rank 0, where just the always open stats show.
    const int rank = rankRecord ? rankRecord->Level : 0;
    const std::vector<int> abilities = stats->GetDataIDs();
    const std::vector<int> unlock = stats->GetUnlock();
    // Cards, abilities and unlock entries pair up by index. A card beyond the end of either list
    // keeps the ability or visibility it had.
    for (std::size_t index = 0; index < heroLevelUpCards.size(); ++index) {
        if (index < abilities.size()) {
            heroLevelUpCards[index]->abilityID = abilities[index];
        }
        if (index < unlock.size()) {
            heroLevelUpCards[index]->GetNode().SetActive(HeroRanks::IsCardShown(unlock, index, rank));
        }
    }
}

void LevelUpView::Button_ResetLevel()
{
    const auto* level = Hero::Instance ? Hero::Instance->HeroLevelDataCache() : nullptr;
    if (!level || level->LevelStatsDatas.empty()) {
        HintView::instance->PlayHint("HintView_EmpyStats");
        return;
    }
    ResetLevel();
}

// `Button_ResetLevel` has made sure of a hero and a record, which the start of this reads
// unchecked.
Task<> LevelUpView::ResetLevel()
{
    // A card's write that is still waiting would bring a stat back after the reset.
    for (const Ref<HeroLevelUpCard>& card : heroLevelUpCards) {
        card->CancelPendingWrite();
    }
    GeneralLoadingScreen::Instance->Show(kResetStatus);
    auto* level = Hero::Instance->HeroLevelDataCache();
    const std::string heroKey = level->GetID();
    // Copied, because the cached list may change or go away with its hero during the awaits below.
    const std::vector<ProjectVQ::Data::AbilityInstance> entries = level->LevelStatsDatas;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        co_await DBModifier::HeroLevelDataModifier::RemoveAbility(heroKey, entries[index].AbilitySourceID);
        GeneralLoadingScreen::Instance->SetLog(fmt::format("{}{}/{}", kResetStatus, index, entries.size()));
    }
    // The hero may have been replaced during the awaits; comparing the key keeps another hero's
    // points from being cleared.
    if (Hero::Instance) {
        if (auto* cached = Hero::Instance->HeroLevelDataCache(); cached && cached->GetID() == heroKey) {
            cached->LevelStatsDatas.clear();
        }
    }
    co_await Record().ReloadHeroLevelData();
    if (Hero::Instance) {
        Hero::Instance->RefreshLevelStats();
    }
    if (const auto runes = GetView<ProjectVQ::UI::InventoryUI>()) {
        runes->RefreshStatsText();
    }
    GeneralLoadingScreen::Instance->Hide();
    Refresh();
}
