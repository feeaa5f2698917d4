/*
 * Runs one page of levels: it collects the buttons under a container, draws a road for each
 * prerequisite, and turns the player's count of cleared zones into numbers and states. Init comes
 * first, since the other methods walk the lists it fills. RefreshAll numbers before it opens,
 * because opening compares the IDs just written, and RefreshRoad colours by the resulting states,
 * so it belongs after both. A pressed button reports back through onPressed, and the index
 * remembered from that is where GoNextLevel goes on from.
 */
#include "game/ui/level_select/act_view.h"

#include "engine/base/log.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect.h"
#include "game/cloudsave/db_data.h"
#include "game/combat/characters/hero.h"
#include "game/ui/level_select/act_manager.h"
#include "game/ui/level_select/level_numbering.h"
#include "game/ui/level_select/level_select_button.h"
#include "game/ui/menu_manager.h"
#include "game/ui/tutorial/tutorial_manager.h"
#include "game/ui/widgets/visibility.h"

using namespace engine;
using LevelState = LevelSelectButton::LevelState;

namespace {

// Acts count from zero and the text from one: act 0 gives "1-".
std::string NamePrefix(int act)
{
    return fmt::format("{}-", act + 1);
}

/// Lays an upright widget from one point of its parent to another.
void Stretch(Node& line, const Vec3& from, const Vec3& to)
{
    const Vec3 way = to - from;
    Rect::Of(line).SetHeight(glm::length(way));
    // The midpoint suits a widget that is placed by its centre; only the height is stretched, so
    // the line keeps its width.
    line.SetLocalPosition(from + way / 2.0F);
    Vec3 angles = line.LocalEuler();
    // The angle is taken from the upright instead of the x axis, hence the swapped arguments: a
    // way of (0, 5) gives 0 degrees, (5, 0) gives -90 and (-5, 0) gives 90.
    angles.z = glm::degrees(std::atan2(-way.x, way.y));
    line.SetLocalEuler(angles);
}

} // namespace

ENGINE_REGISTER(ActView);

void ActView::PathColors::Describe(Type<PathColors>& type)
{
    type.Field("mainRoadDisableColor", &PathColors::mainRoadDisableColor);
    type.Field("mainRoadEnabledColor", &PathColors::mainRoadEnabledColor);
    type.Field("mainRoadCompleteColor", &PathColors::mainRoadCompleteColor);
    type.Field("bonusDisableColor", &PathColors::bonusDisableColor);
    type.Field("bonusEnabledColor", &PathColors::bonusEnabledColor);
    type.Field("bonusCompleteColor", &PathColors::bonusCompleteColor);
}

void ActView::Describe(Type<ActView>& type)
{
    type.Field("levelSelectContain", &ActView::levelSelectContain);
    type.Field("monsterGroups", &ActView::monsterGroups);
    type.Field("pathGameObject", &ActView::pathGameObject);
    type.Field("pathContainer", &ActView::pathContainer);
    type.Field("pathColors", &ActView::pathColors);
    type.Field("previousAct", &ActView::previousAct);
    type.Field("actFirstLevel", &ActView::actFirstLevel);
    type.Field("actBossLevel", &ActView::actBossLevel);
    type.Field("blackBackGround", &ActView::blackBackGround);
    type.Field("difficultyLevel", &ActView::difficultyLevel);
}

void ActView::Init()
{
    // A first value only; NumberLevels replaces it with the act on show before any label uses it.
    actNamePrefix = NamePrefix(Record().ZoneTimes() / LevelNumbering::kLevelsPerAct);
    GatherLevels();
    DrawRoads();
}

void ActView::GatherLevels()
{
    // Swapping the list out empties it for the refill below, so gathering again neither doubles
    // the entries nor subscribes twice to a button. An old entry may be null by now.
    for (const Ref<LevelSelectButton>& level : std::exchange(levelSelectButtons, {})) {
        if (level) {
            level->onPressed.Remove(*this);
        }
    }
    for (const Ref<Node>& child : levelSelectContain->Children()) {
        if (const auto level = child->Find<LevelSelectButton>()) {
            levelSelectButtons.push_back(level);
            level->onPressed.Add(*this, &ActView::OnLevelButtonPressed);
            auto& data = level->levelSelectData;
            // Assigned and then extended with the level's own groups, so a second gathering starts
            // afresh and does not pile them up.
            data.AddMonsterGroups = monsterGroups;
            std::ranges::copy(data.monsterGroups, std::back_inserter(data.AddMonsterGroups));
            level->ForeceRemoveBonus();
        }
    }
}

void ActView::DrawRoads()
{
    for (const pathData& road : std::exchange(pathList, {})) {
        road.path->DestroyNow();
    }
    const auto placeOf = [this](const LevelSelectButton& level) {
        // Levels and roads have different parents, so positions go through the road container's
        // space, in which Stretch places the line.
        return pathContainer->ToLocal(level.GetNode().Position());
    };
    for (const Ref<LevelSelectButton>& level : levelSelectButtons) {
        // One road for each prerequisite: a level that two others open gets two roads, and one
        // with an empty list gets none.
        for (const Ref<LevelSelectButton>& before : level->prerequisiteLevel) {
            Node& line = pathGameObject->Copy({.parent = pathContainer});
            Stretch(line, placeOf(*before), placeOf(*level));
            pathList.push_back({.preButton = before,
                                .currentButton = level,
                                .path = line,
                                .image = line.Get<Image>(),
                                .rectTransform = line.Get<Rect>(),
                                .preRect = before->GetNode().Get<Rect>(),
                                .curRect = level->GetNode().Get<Rect>()});
        }
    }
}

void ActView::RefreshAll()
{
    NumberLevels();
    OpenLevels();
}

void ActView::NumberLevels()
{
    const int difficulty = ActManager::instance->CurrentDifficultyIndex;
    // Acts run on across difficulties: with 5 to each, page 2 on difficulty 1 is act 7, and its
    // prefix is "8-".
    const int act = ActManager::instance->CurrentUsingActViewIndex + difficulty * LevelNumbering::kActsPerDifficulty;
    actNamePrefix = NamePrefix(act);
    for (int index = 0; index < Count(levelSelectButtons); ++index) {
        const Ref<LevelSelectButton> level = levelSelectButtons[index];
        if (!level) {
            Log::Error("levelSelectButtons[i] == null, i={}", index);
            // The missing entry still uses up its index, so the levels after it keep their IDs.
            continue;
        }
        auto& data = level->levelSelectData;
        data.ID = index + act * LevelNumbering::kLevelsPerAct;
        data.FinalMonsterEnhancePercentage = LevelNumbering::MonsterPercent(data.ID, difficulty);
        // Written to a field of its own, so numbering again does not put a second prefix before
        // the first.
        data.AddLevelProgessString = actNamePrefix + data.levelProgessString;
        level->SetButtonText();
    }
}

void ActView::OpenLevels()
{
    const int cleared = Record().ZoneTimes();
    // Two passes, because the second asks prerequisites whether they are completed. Every level
    // needs its state from the count before the first question, whatever the order of the list.
    for (const Ref<LevelSelectButton>& level : levelSelectButtons) {
        if (level) {
            level->SetLevelState(level->levelSelectData.ID < cleared ? LevelState::completed : LevelState::locked);
        } else {
            Log::Error("lsb == null");
        }
    }
    for (const Ref<LevelSelectButton>& level : levelSelectButtons) {
        if (!level) {
            continue;
        }
        // With 7 zones cleared, IDs 0 to 6 are completed, and a level without prerequisites opens
        // at ID 7 but not at 8. Where there are prerequisites, one completed is enough and the
        // count is not asked.
        const bool reached = level->prerequisiteLevel.empty()
                                 ? level->levelSelectData.ID <= cleared
                                 : std::ranges::any_of(level->prerequisiteLevel, &LevelSelectButton::IsCompleted);
        if (reached && !level->IsCompleted()) {
            level->SetLevelState(LevelState::selectable);
        }
        level->RefreshView();
    }
}

void ActView::RefreshRoad()
{
    for (const pathData& road : pathList) {
        const LevelSelectButton& level = *road.currentButton;
        const bool main = level.levelSelectData.mainRoad;
        // The level at the road's end is tested first, then the one at its start. If another
        // prerequisite opened the end while this start is not completed, no branch applies and the
        // road keeps its colour.
        if (level.levelState == LevelState::locked) {
            road.image->SetColor(main ? pathColors.mainRoadDisableColor : pathColors.bonusDisableColor);
        } else if (road.preButton->IsCompleted() && level.IsCompleted()) {
            road.image->SetColor(main ? pathColors.mainRoadCompleteColor : pathColors.bonusCompleteColor);
        } else if (road.preButton->IsCompleted()) {
            road.image->SetColor(main ? pathColors.mainRoadEnabledColor : pathColors.bonusEnabledColor);
        }
    }
}

void ActView::Open()
{
    if (ProjectVQ::Hero::Instance) {
        ProjectVQ::Hero::Instance->StopMoving();
    }
    if (TutorialManager::instance) {
        TutorialManager::instance->ShowLevelSelectTutorial();
    }
    // MenuManager::SetLevelSelectView(false) shows it again.
    SetShown(MenuManager::instance->playerJoyStick, false);
    GetNode().SetActive(true);
}

void ActView::OnLevelButtonPressed(LevelSelectButton& button)
{
    const auto found = std::ranges::find(levelSelectButtons, Ref(button));
    // A button that is not on this page gives -1, which makes GoNextLevel answer false.
    currentPlayIndex = found == levelSelectButtons.end() ? -1 : static_cast<int>(found - levelSelectButtons.begin());
}

bool ActView::GoNextLevel()
{
    if (currentPlayIndex < 0 || currentPlayIndex + 1 >= Count(levelSelectButtons)) {
        return false;
    }
    // The press raises onPressed, which moves currentPlayIndex along, so repeated calls walk
    // through the page.
    levelSelectButtons[currentPlayIndex + 1]->LevelButtonPressed();
    return true;
}

void ActView::SetPreequisiteLevelButton()
{
    // Call it once, before RefreshAll, as each call appends. A first level that had no
    // prerequisites then opens by the boss level and no longer by the count.
    actFirstLevel->prerequisiteLevel.push_back(previousAct->actBossLevel);
}

void ActView::SetAllBonus()
{
    // The levels must be numbered by now, since each looks up its stored bonus by ID.
    for (const Ref<LevelSelectButton>& level : levelSelectButtons) {
        level->SetBonusIndex();
    }
}

void ActView::ForceResetAllBonus()
{
    for (const Ref<LevelSelectButton>& level : levelSelectButtons) {
        level->ForceRerollBonus(false);
    }
}
