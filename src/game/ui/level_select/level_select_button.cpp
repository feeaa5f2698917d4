/*
 * Shows a level as a button, starts it on a press and keeps the bonus that goes with it. The state
 * is set from outside and appears only once SetStateView or RefreshView runs. The bonus is a pair,
 * its kind in bonusIndex and whether it is withheld in skipBouns, and both are stored under keys
 * that end in the level's ID, so the ID has to be right before they are read or written. A press
 * passes the pair to ActManager, starts the zone, then takes the offer off the button. The view at
 * the end gives a fixed set of such buttons a bonus each.
 */
#include "game/ui/level_select/level_select_button.h"

#include "engine/base/date.h"
#include "engine/base/random.h"
#include "engine/locale/locale.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/combat/characters/hero.h"
#include "game/core/startup/game_mananger.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/ui/level_select/act_manager.h"
#include "game/ui/menu_manager.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/ui/widgets/visibility.h"
#include "services/preferences.h"

#include <array>

using namespace engine;
using ProjectVQ::GameMananger;
using ProjectVQ::Game::LevelSelectData;
using services::Preferences;

namespace {

constexpr const char* kDayKey = "LevelSelectButton_lastSaveTime_";
constexpr const char* kBonusKey = "LevelSelectButton_bonusIndex_";
constexpr const char* kSkipKey = "LevelSelectButton_skipBouns_";

constexpr int kBonusKinds = 4;
constexpr int kBonusPercent = 30;
/// Stored in place of a bonus that is to be drawn anew.
constexpr int kNotDrawn = -1;

} // namespace

ENGINE_REGISTER(LevelSelectButton);

void LevelSelectButton::Describe(Type<LevelSelectButton>& type)
{
    using Self = LevelSelectButton;
    type.Field("levelSelectData", &Self::levelSelectData);
    type.Field("prerequisiteLevel", &Self::prerequisiteLevel);
    type.Field("button", &Self::button);
    type.Field("baseImage", &Self::baseImage);
    type.Field("disableColor", &Self::disableColor);
    type.Field("enabledColor", &Self::enabledColor);
    type.Field("buttonLevelText", &Self::buttonLevelText);
    type.Field("monsterLevel", &Self::monsterLevel);
    type.Field("completeIcon", &Self::completeIcon);
    type.Field("lockIcon", &Self::lockIcon);
    type.Field("selectableIcon", &Self::selectableIcon);
    type.Field("questTypeIcon", &Self::questTypeIcon);
    type.Field("questTypeIcon2", &Self::questTypeIcon2);
    type.Field("slayingQuest", &Self::slayingQuest);
    type.Field("searchQuest", &Self::searchQuest);
    type.Field("timedQuest", &Self::timedQuest);
    type.Field("bossIcon", &Self::bossIcon);
    type.Field("runeBonusIcon", &Self::runeBonusIcon);
    type.Field("goldBonusIcon", &Self::goldBonusIcon);
    type.Field("expBonusIcon", &Self::expBonusIcon);
    type.Field("shardBonusIcon", &Self::shardBonusIcon);
    type.Field("bonusTexts", &Self::bonusTexts);
    type.Field("bonusIcons", &Self::bonusIcons);
}

void LevelSelectButton::OnStart()
{
    button->OnClick.Add(*this, &LevelSelectButton::LevelButtonPressed);

    using enum LevelSelectData::LevelType;
    // Read once at the start, so a later change of type does not reach the icons. The two icons
    // are independent: QuestPoleWithTimeLimit shows the search picture on one and the timer on the
    // other.
    const auto kind = levelSelectData.m_type;
    if (questTypeIcon) {
        questTypeIcon->SetSprite(kind == QuestPole || kind == QuestPoleWithTimeLimit ? searchQuest : slayingQuest);
    }
    if (questTypeIcon2) {
        questTypeIcon2->SetSprite(timedQuest);
        questTypeIcon2->GetNode().SetActive(kind == TimeLimit || kind == QuestPoleWithTimeLimit);
    }
}

void LevelSelectButton::LevelButtonPressed()
{
    if (TutorialManager::instance) {
        TutorialManager::instance->HideLevelSelectTutorial();
    }
    // ActManager has to be settled before EnterDungeon, which hands its bonuses to StartZone. Once
    // the season has ended, the bonus is dropped even if the button still holds one.
    if (skipBouns != 0 || GameMananger::Instance().isSeasonEnd) {
        ActManager::instance->ClearAllBonus();
    } else {
        ActManager::instance->SetBonus(bonusIndex);
    }
    EnterDungeon(levelSelectData);
    // Set after the bonus has been passed on, as the branch above depends on it; SetBonusView then
    // hides the icon.
    skipBouns = 1;
    SetBonusView();
    onPressed.Raise(*this);
}

void LevelSelectButton::EnterDungeon(const LevelSelectData& level)
{
    DungeonManager::instance->StartZone(level, ActManager::instance->bonuses);
    Preferences().Save();
    ProjectVQ::Hero::Instance->EnterPortal();
    MenuManager::instance->SetLevelSelectView(false);
}

// Unlike SetLevelState, this and SetToComplete redraw at once.
void LevelSelectButton::ClearLevelState()
{
    SetLevelState(LevelState::locked);
    SetStateView();
}

void LevelSelectButton::SetToComplete()
{
    SetLevelState(LevelState::completed);
    SetStateView();
}

void LevelSelectButton::SetButtonText()
{
    // Both texts come from fields that ActView::NumberLevels fills, so it has to write them before
    // this call.
    if (monsterLevel) {
        monsterLevel->SetText(Locale::Format("plv {}%", levelSelectData.FinalMonsterEnhancePercentage));
    }
    if (buttonLevelText) {
        buttonLevelText->SetText(levelSelectData.AddLevelProgessString);
    }
}

void LevelSelectButton::RefreshView()
{
    SetStateView();
    SetBonusView();
}

void LevelSelectButton::SetStateView()
{
    // A completed level counts as open, so it can be pressed again.
    const bool open = levelState != LevelState::locked;
    button->SetInteractable(open);
    baseImage->SetColor(open ? enabledColor : disableColor);
    if (buttonLevelText) {
        buttonLevelText->SetColor(open ? kWhite : disableColor);
    }
    SetShown(completeIcon, IsCompleted());
    SetShown(selectableIcon, levelState == LevelState::selectable);
    // Texts and icons of the bonus take the enabled colour even on a locked level. Which icon is
    // visible is left to SetBonusView.
    for (const Ref<Text>& text : bonusTexts) {
        if (text) {
            text->GetNode().SetActive(true);
            text->SetColor(enabledColor);
        }
    }
    for (const Ref<Image>& icon : bonusIcons) {
        if (icon) {
            icon->SetColor(enabledColor);
        }
    }
}

void LevelSelectButton::SetBonusView()
{
    const bool seasonRuns = !GameMananger::Instance().isSeasonEnd;
    const bool hasBoss = !levelSelectData.bossGroups.empty();
    // A boss level offers no bonus and shows the boss icon instead; after the season's end neither
    // appears.
    const bool offered = seasonRuns && !hasBoss && skipBouns != 1;
    // The order gives bonusIndex its meaning, with 0 for runes and 3 for shards. Moving an entry
    // would change what the indices already stored stand for.
    const std::array icons{runeBonusIcon, goldBonusIcon, expBonusIcon, shardBonusIcon};
    for (int index = 0; index < kBonusKinds; ++index) {
        SetShown(At(icons, index), offered && index == bonusIndex);
    }
    SetShown(bossIcon, seasonRuns && hasBoss);
}

std::string LevelSelectButton::PreferenceKey(std::string_view prefix) const
{
    // With ID 12 the key for the kind is "LevelSelectButton_bonusIndex_12".
    return fmt::format("{}{}", prefix, levelSelectData.ID);
}

void LevelSelectButton::SetBonusIndex()
{
    // Has to run before the reads, as it may replace the stored kind with kNotDrawn, which leads
    // to the new draw below.
    ExpireYesterdaysBonus();
    bonusIndex = Preferences().GetInt(PreferenceKey(kBonusKey), kNotDrawn);
    skipBouns = Preferences().GetInt(PreferenceKey(kSkipKey), 1);
    if (bonusIndex == kNotDrawn) {
        ForceRerollBonus(false);
    } else {
        SetBonusView();
    }
}

void LevelSelectButton::ExpireYesterdaysBonus()
{
    const Date now = Date::LocalNow();
    const std::optional<Date> drawnOn = Date::ParseShort(Preferences().GetText(PreferenceKey(kDayKey)));
    // Less than a day old, the bonus stays. Otherwise the date is renewed, and the kind is marked
    // as not drawn only if there was a date: without a readable one, a kind already stored
    // survives.
    if (drawnOn && now.SecondsSince(*drawnOn) < kSecondsPerDay) {
        return;
    }
    if (drawnOn) {
        Preferences().SetInt(PreferenceKey(kBonusKey), kNotDrawn);
    }
    // Only the day is written, so the hour of the draw is lost.
    Preferences().SetText(PreferenceKey(kDayKey), now.Format("M/d/yyyy"));
    Preferences().Save();
}

void LevelSelectButton::ForceRerollBonus(bool forceNotSkip)
{
    // A kind is drawn even if the next line withholds the bonus. A real index in the store keeps
    // SetBonusIndex from rolling again until the day is over.
    bonusIndex = Random().Int(0, kBonusKinds);
    // The condition covers both sides of the "or": forceNotSkip gives 0 without a roll, and
    // otherwise a roll of 29 gives 0 and one of 30 gives 1.
    skipBouns = forceNotSkip || Random().Int(0, 100) < kBonusPercent ? 0 : 1;
    StoreBonus();
}

void LevelSelectButton::ForeceRemoveBonus()
{
    bonusIndex = Random().Int(0, kBonusKinds);
    // Withheld for certain, while the kind above is still a real one, so SetBonusIndex reads this
    // back and does not draw anew.
    skipBouns = 1;
    StoreBonus();
}

void LevelSelectButton::StoreBonus()
{
    Preferences().SetInt(PreferenceKey(kSkipKey), skipBouns);
    Preferences().SetInt(PreferenceKey(kBonusKey), bonusIndex);
    Preferences().Save();
    SetBonusView();
}

ENGINE_REGISTER(AdventureSelectView);

void AdventureSelectView::Describe(Type<AdventureSelectView>& type)
{
    type.Field("levelSelectButtons", &AdventureSelectView::levelSelectButtons);
}

void AdventureSelectView::OnStart()
{
    for (const Ref<LevelSelectButton>& level : levelSelectButtons) {
        // True makes the offer certain and leaves only its kind to chance. The level's state is
        // not changed here, just drawn by RefreshView.
        level->ForceRerollBonus(true);
        level->RefreshView();
    }
}
