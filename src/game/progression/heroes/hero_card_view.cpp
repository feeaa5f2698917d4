/*
 * Draws a hero's ranks and sells the next one for cards. Init wires the buttons and loads the
 * ability rows, and SetHeroCardView then reads the player's record and fills the view. It leaves
 * currentHeroId and the rank costs behind for UpgradeCard, which checks the price before Upgrade
 * writes to the database, reloads the record and draws the view again. The helpers at the top are
 * shared with the chooser's grid, so both mark the hero in play alike.
 */
#include "game/progression/heroes/hero_card_view.h"

#include "engine/base/text.h"
#include "engine/locale/locale.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/cloudsave/branches/hero_modifiers.h"
#include "game/cloudsave/db_data.h"
#include "game/combat/characters/hero.h"
#include "game/core/data/combat_tables.h"
#include "game/core/data/rune_data.h"
#include "game/core/framework.h"
#include "game/core/startup/game_mananger.h"
#include "game/core/ui/general_loading_screen.h"
#include "game/progression/heroes/choose_heroes_view.h"
#include "game/progression/heroes/hero_ranks.h"
#include "game/ui/toasts/hint_view.h"
#include "game/ui/widgets/visibility.h"

using namespace engine;
using ProjectVQ::Hero;
using ProjectVQ::Data::AbilityData;
using ProjectVQ::Data::AbilityInstance;
using ProjectVQ::Data::CharacterData;
using ProjectVQ::Data::DBData;
using ProjectVQ::Data::HeroAbilityData;

ENGINE_REGISTER(HeroCard);
ENGINE_REGISTER(HeroPassiveCard);
ENGINE_REGISTER(HeroCardView);

bool IsHeroInPlay(int heroId)
{
    // With no hero spawned, no id counts as in play.
    return Hero::Instance && Hero::Instance->dataSourceID == heroId;
}

// Exactly one of the two is meant to show: the button for a hero that can be switched to, the mark
// for the current one.
void ShowUseOrInPlay(const Ref<Button>& useButton, const Ref<Node>& playingMark, int heroId)
{
    const bool inPlay = IsHeroInPlay(heroId);
    SetShown(useButton->GetNode(), !inPlay);
    SetShown(playingMark, inPlay);
}

void HeroCard::Describe(Type<HeroCard>& type)
{
    type.Field("heroId", &HeroCard::heroId);
    type.Field("icon", &HeroCard::icon);
    type.Field("infoButton", &HeroCard::infoButton);
    type.Field("useButton", &HeroCard::useButton);
    type.Field("playingMark", &HeroCard::playingMark);
}

void HeroPassiveCard::Describe(Type<HeroPassiveCard>& type)
{
    type.Field("icon", &HeroPassiveCard::icon);
    type.Field("attackName", &HeroPassiveCard::attackName);
    type.Field("lv", &HeroPassiveCard::lv);
    type.Field("lockObj", &HeroPassiveCard::lockObj);
}

void HeroPassiveCard::SetLock(bool on)
{
    SetShown(lockObj, on);
}

void HeroPassiveCard::SetAbilityData(const AbilityData& ability)
{
    // An ability given without a spent level is shown at level 0.
    Show(ability, 0);
}

void HeroPassiveCard::SetAbilityData(const AbilityInstance& spent)
{
    // When the instance has no source row, the card keeps what it showed before.
    if (const AbilityData* ability = spent.GetSource()) {
        Show(*ability, spent.Level);
    }
}

void HeroPassiveCard::Show(const AbilityData& ability, int level)
{
    attackName->SetText(Locale::Translate("Abilities/" + ability.AbilityName));
    icon->SetSprite(ability.GetIcon());
    lv->SetText(Locale::Format("lv. {0}", level));
}

void HeroCardView::Describe(Type<HeroCardView>& type)
{
    using Self = HeroCardView;
    type.Field("useButton", &Self::useButton);
    type.Field("playingMark", &Self::playingMark);
    type.Field("closeButton", &Self::closeButton);
    type.Field("upgradeButton", &Self::upgradeButton);
    type.Field("heroPassiveCards", &Self::heroPassiveCards);
    type.Field("icon", &Self::icon);
    type.Field("progressText", &Self::progressText);
    type.Field("upgradeText", &Self::upgradeText);
    type.Field("levelText", &Self::levelText);
}

void HeroCardView::Init()
{
    useButton->OnClick.Add(*this, [this] {
        if (const auto chooser = ChooseHeroesView::Current()) {
            // Takes the hero from the chooser's currentClickIndex, set by the info button that
            // opened this view.
            chooser->ChangeHero();
            // ChangeHero returns early for a hero the player lacks, without showing the grid, so
            // it is brought back here in any case.
            chooser->SwitchHeroCardsActive(true);
        }
        GetNode().SetActive(false);
    });
    closeButton->OnClick.Add(*this, &HeroCardView::Close);
    upgradeButton->OnClick.Add(*this, &HeroCardView::UpgradeCard);
    // GetDataByID searches this list, so Init has to run before the first SetHeroCardView.
    heroAbilityDatas = AllRows<HeroAbilityData>();
}

void HeroCardView::Close()
{
    GetNode().SetActive(false);
    if (const auto chooser = ChooseHeroesView::Current()) {
        chooser->SwitchHeroCardsActive(true);
    }
}

// Falls back from the hero's own row to row 0, and from that to an empty row, so callers get a
// valid reference for any id.
const HeroAbilityData& HeroCardView::GetDataByID(int id)
{
    const auto withId = [this](int wanted) {
        const auto row = std::ranges::find(heroAbilityDatas, wanted, &HeroAbilityData::ID);
        return row == heroAbilityDatas.end() ? nullptr : &*row;
    };
    if (const HeroAbilityData* own = withId(id)) {
        return *own;
    }
    // Built once and kept in a member, so the returned reference outlives the call.
    if (!defaultData) {
        const HeroAbilityData* fallback = withId(0);
        defaultData =
            fallback ? std::make_shared<const HeroAbilityData>(*fallback) : std::make_shared<const HeroAbilityData>();
    }
    return *defaultData;
}

void HeroCardView::SetHeroCardView(int heroId)
{
    currentHeroId = heroId;
    const auto rankRecord = Record().GetHeroSkillDataById(heroId);
    // A hero without a record counts as rank 0 with no cards.
    const int rank = rankRecord ? rankRecord->Level : 0;
    const int cards = rankRecord ? rankRecord->Progress : 0;
    const HeroAbilityData& stats = GetDataByID(heroId);
    std::optional<DBData::HeroLevelData> level;
    ShowUseOrInPlay(useButton, playingMark, heroId);
    // The hero in play may hold its level data in memory, which is preferred; any other hero is
    // read from the record for the current mode.
    if (IsHeroInPlay(heroId) && Hero::Instance->HeroLevelDataCache()) {
        level = *Hero::Instance->HeroLevelDataCache();
    } else {
        level = Record().GetHeroLevelCopyData(heroId, ProjectVQ::GameMananger::Instance().Mode());
    }
    if (const CharacterData* character = FindRow<CharacterData>(heroId)) {
        icon->SetSprite(character->GetCharacterImage());
    }

    const std::vector<int> abilities = stats.GetDataIDs();
    const std::vector<int> unlock = stats.GetUnlock();
    // Entry r is the price of going from rank r to r + 1, both here and in UpgradeCard.
    heroUnlockNeedCard = HeroRanks::Costs(unlock);
    // A rank needs a card to show what it opens, so the ranks end with the cards.
    heroUnlockNeedCard.resize(std::min(heroUnlockNeedCard.size(), heroPassiveCards.size()));
    std::size_t card = 0;
    int locked = 0;
    for (std::size_t stat = 0; stat < std::min(abilities.size(), unlock.size()) && card < heroPassiveCards.size();
         ++stat) {
        // A stat with cost 0 takes no card and no rank: costs 0, 5, 10 fill two cards, with the
        // second and third stat.
        if (unlock[stat] == 0) {
            continue;
        }
        HeroPassiveCard& passive = *heroPassiveCards[card++];
        passive.GetNode().SetActive(true);
        const AbilityData* ability = FindRow<AbilityData>(abilities[stat]);
        // The counter runs over the shown cards only. At rank 2 the cards 0 and 1 are open, and
        // card 2 is locked because 2 <= 2.
        const bool isLocked = rank <= locked++;
        passive.SetLock(isLocked);
        const auto spent =
            level ? std::ranges::find(level->LevelStatsDatas, abilities[stat], &AbilityInstance::AbilitySourceID)
                  : std::vector<AbilityInstance>::const_iterator{};
        // The level is tested before the iterators are compared, since without it spent is an
        // empty iterator that belongs to no list.
        if (!isLocked && level && spent != level->LevelStatsDatas.end()) {
            passive.SetAbilityData(*spent);
        } else if (ability) {
            // Locked abilities and those with nothing spent on them end up here.
            passive.SetAbilityData(*ability);
        }
    }
    // Hides cards that a hero with more abilities may have left showing.
    for (; card < heroPassiveCards.size(); ++card) {
        heroPassiveCards[card]->GetNode().SetActive(false);
    }

    const bool belowTop = rank < static_cast<int>(heroUnlockNeedCard.size());
    upgradeButton->GetNode().SetActive(belowTop);
    if (belowTop) {
        // With costs 5 and 10, rank 1 and 7 cards, the text reads "7/10".
        const int cost = heroUnlockNeedCard[rank];
        progressText->SetText(Format("{0}/{1}", cards, cost));
        upgradeText->SetText(Format("{0}", cost));
    } else {
        // At the top rank there is no further cost to look up, so the cards stand alone.
        progressText->SetText(Format("{0}", cards));
    }
    levelText->SetText(Format(Locale::Translate("Rank {0}"), rank));
}

void HeroCardView::UpgradeCard()
{
    const auto rankRecord = Record().GetHeroSkillDataById(currentHeroId);
    const int rank = rankRecord ? rankRecord->Level : 0;
    // The range test must come before the lookup, as the top rank equals the list's size. A
    // missing record, the top rank and too few cards all lead to the same hint.
    if (rankRecord && rank < static_cast<int>(heroUnlockNeedCard.size()) &&
        rankRecord->Progress >= heroUnlockNeedCard[rank]) {
        Upgrade(currentHeroId, heroUnlockNeedCard[rank]);
    } else {
        HintView::instance->PlayHint("Need More Cards");
    }
}

Task<> HeroCardView::Upgrade(int id, int amount)
{
    // Sets the flag and reads its old value in one step, so a second press during the waits below
    // pays nothing.
    if (std::exchange(m_upgrading, true)) {
        co_return;
    }
    {
        const ProjectVQ::UI::BusyPanel busy;
        const std::string hero = std::to_string(id);
        // The cards are paid first, so that a refused payment raises no rank.
        if (co_await DBModifier::HeroSkillDataModifier::AddSkillProgress(hero, -amount)) {
            // When the rank is refused, the payment is returned: 12 cards less 10 leaves 2, and
            // the refund makes it 12 again.
            if (!co_await DBModifier::HeroSkillDataModifier::AddSkillLevel(hero, 1)) {
                co_await DBModifier::HeroSkillDataModifier::AddSkillProgress(hero, amount);
            }
        } else {
            HintView::instance->PlayHint("Need More Cards");
        }
        // Runs after success and refusal alike, so the redraw below shows what the database holds.
        co_await Record().ReloadHeroSkillData();
    }
    m_upgrading = false;
    // Also renews the costs and the button for the rank now reached.
    SetHeroCardView(id);
}
