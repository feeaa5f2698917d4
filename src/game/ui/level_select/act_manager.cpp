/*
 * Pages through the acts by one running number, CurrentAct, from 0 to the highest reached. Divided
 * by the page count it gives the difficulty, and the remainder is the page: with 3 pages, act 7 is
 * page 1 at difficulty 2. Arrows and page jumps go through AddCurrentDungeonTimes, which sets act
 * and page and calls Open; Open derives the difficulty and redraws buttons, page and labels. The
 * bonuses for the next run are kept apart from the paging.
 */
#include "game/ui/level_select/act_manager.h"

#include "engine/base/log.h"
#include "engine/locale/locale.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/cloudsave/db_data.h"
#include "game/progression/heroes/player_portrait_level.h"
#include "game/ui/level_select/act_view.h"
#include "game/ui/level_select/level_numbering.h"
#include "game/ui/menu_manager.h"
#include "game/ui/widgets/button_press.h"
#include "game/ui/widgets/button_view.h"

#include <array>

using namespace engine;

namespace {

constexpr std::array kDifficultyTerms{"LevelDifficulty_Normal", "LevelDifficulty_Nightmare", "LevelDifficulty_Hell",
                                      "LevelDifficulty_Abyss"};
/// From here on the difficulties share the last name, and are counted.
constexpr int kFirstAbyss = 3;

// Member pointers let SetBonus pick a field by number, so reordering them changes what each index
// doubles.
constexpr std::array kBonusByIndex{&ActData::runeBonus, &ActData::goldBonus, &ActData::expBonus, &ActData::shardBonus};
constexpr int kBonusMultiplier = 2;

} // namespace

ENGINE_REGISTER(ActManager);

void ActManager::Describe(Type<ActManager>& type)
{
    type.Extends<TownUI>();
    type.Field("actViews", &ActManager::actViews);
    type.Field("returnButton", &ActManager::returnButton);
    type.Field("rightButton", &ActManager::rightButton);
    type.Field("leftButton", &ActManager::leftButton);
    type.Field("levelSelectTutorial", &ActManager::levelSelectTutorial);
    type.Field("rerollBonusText", &ActManager::rerollBonusText);
    type.Field("highestPlayer", &ActManager::highestPlayer);
    type.Field("difficultySlider_actText", &ActManager::difficultySlider_actText);
    type.Field("difficultySlider_diffText", &ActManager::difficultySlider_diffText);
    type.Field("difficultySlider_currentDiffHintText", &ActManager::difficultySlider_currentDiffHintText);
    type.Field("difficultySlider_actButton", &ActManager::difficultySlider_actButton);
    type.Field("difficultySlider_highlightImage", &ActManager::difficultySlider_highlightImage);
    type.Field("difficultySlider_rightButton", &ActManager::difficultySlider_rightButton);
    type.Field("difficultySlider_leftButton", &ActManager::difficultySlider_leftButton);
    type.Field("actTextColors", &ActManager::actTextColors);
    type.Action("SetCruurentUsingActViewIndex", &ActManager::SetCruurentUsingActViewIndex);
}

// Index 2 gives the third name alone, 3 gives the last name with a 1 after it, and 5 the last name
// with a 3. A negative index gives the first name.
std::string ActManager::GetDifficultyString(int index)
{
    const std::string name = Locale::Translate(At(kDifficultyTerms, std::clamp(index, 0, kFirstAbyss)));
    return index < kFirstAbyss ? name : fmt::format("{}{}", name, index - kFirstAbyss + 1);
}

// Difficulties beyond the list keep its last colour, so the list needs at least one.
Color ActManager::GetDiffcultyColor(int index) const
{
    return At(actTextColors, std::max(0, std::min(index, Count(actTextColors) - 1)));
}

void ActManager::Initial()
{
    instance = this;
    returnButton->OnClick.Add(*this, [] { MenuManager::instance->SetLevelSelectView(false); });
    // Both arrows share one handler that differs only in its step. It is bound to the short and
    // the long press alike, so holding an arrow turns pages too.
    for (const auto& [arrow, step] : {std::pair(rightButton, 1), std::pair(leftButton, -1)}) {
        const auto turnPage = [this, step] { AddCurrentDungeonTimes(step); };
        arrow->onClick.Add(*this, turnPage);
        arrow->onlongPress.Add(*this, turnPage);
    }
}

int ActManager::HighestAct() const
{
    // The page count is a divisor here and in Open, so actViews must not be empty.
    return Record().ZoneTimes() / PageCount();
}

void ActManager::Open()
{
    // A new season or another account can leave the pager beyond the player's progress.
    if (CurrentAct < 0 || CurrentAct > HighestAct()) {
        // The starting value of -1 also ends up here, so the first opening shows the highest act.
        CurrentAct = HighestAct();
        CurrentUsingActViewIndex = CurrentAct % PageCount();
    }
    CurrentDifficultyIndex = CurrentAct / PageCount();
    ShowPageButtons();
    ShowPage();
    ShowLabels();
    TownUI::Open();
}

void ActManager::ShowPageButtons()
{
    for (int page = 0; page < Count(difficultySlider_actButton); ++page) {
        Button& button = *difficultySlider_actButton[page];
        button.GetNode().SetActive(page < PageCount());
        if (page < PageCount()) {
            // The sum is the act behind this button. With 3 pages at difficulty 1 and a highest
            // act of 4, pages 0 and 1 are acts 3 and 4 and can be pressed, while page 2 is act 5
            // and cannot.
            const bool reached = page + PageCount() * CurrentDifficultyIndex <= HighestAct();
            button.SetInteractable(reached);
            button.GetNode().Get<ButtonView>().SetLook(reached);
            At(difficultySlider_highlightImage, page)->GetNode().SetActive(page == CurrentUsingActViewIndex);
        }
    }
    // Each arrow goes away at its end of the range, where a step would lead nowhere.
    difficultySlider_leftButton->SetActive(CurrentAct > 0);
    difficultySlider_rightButton->SetActive(CurrentAct < HighestAct());
}

// Refreshes and hides the pages before opening the current one. This leaves a single page active,
// which GetCurrentView relies on, as it returns the first active one it finds.
void ActManager::ShowPage()
{
    for (int page = 0; page < PageCount(); ++page) {
        if (const Ref<ActView> view = actViews[page]) {
            view->RefreshAll();
            view->RefreshRoad();
            view->GetNode().SetActive(false);
        } else {
            Log::Error("actViews[i] == null, i={}", page);
        }
    }
    At(actViews, CurrentUsingActViewIndex)->Open();
}

void ActManager::ShowLabels()
{
    difficultySlider_actText->SetText(Locale::Format("Act {}", CurrentUsingActViewIndex + 1));
    difficultySlider_diffText->SetText(GetDifficultyString(CurrentDifficultyIndex));
    difficultySlider_diffText->SetColor(GetDiffcultyColor(CurrentDifficultyIndex));
    difficultySlider_currentDiffHintText->SetText(
        Locale::Format("Difficulty {}%", LevelNumbering::DifficultyPercent(CurrentDifficultyIndex)));
}

// Moves act and page together, since Open works out the page anew only when CurrentAct is out of
// range. With 3 pages, a step of 1 from act 2 on page 2 gives act 3 on page 0, and a step back
// returns to page 2. Crossing an end lands on the first or last page, which fits steps of one;
// page jumps stay within the pages and do not cross.
void ActManager::AddCurrentDungeonTimes(int add)
{
    const int target = CurrentAct + add;
    // A step too far is refused whole, not cut down to the highest act.
    if (target > HighestAct()) {
        return;
    }
    int page = CurrentUsingActViewIndex + add;
    if (page < 0) {
        // Stepping back from act 0 stays on its page; from a later act it goes to the last page of
        // the difficulty before.
        page = target <= 0 ? 0 : PageCount() - 1;
    } else if (page >= PageCount()) {
        page = 0;
    }
    CurrentAct = std::max(target, 0);
    CurrentUsingActViewIndex = page;
    Open();
}

void ActManager::InitAllActViewWithSave()
{
    for (const Ref<ActView>& view : actViews) {
        view->Init();
    }
}

void ActManager::SetBonus(int index)
{
    // Clearing first keeps at most one bonus doubled. An index outside the table therefore leaves
    // them all at 1.
    ClearAllBonus();
    if (index >= 0 && index < Count(kBonusByIndex)) {
        bonuses.*At(kBonusByIndex, index) = kBonusMultiplier;
    }
}

Ref<ActView> ActManager::GetCurrentView() const
{
    // Slots without a view are passed over, and the result is empty when no page is active, so
    // callers must check it.
    const auto shown =
        std::ranges::find_if(actViews, [](const Ref<ActView>& view) { return view && view->GetNode().IsActiveSelf(); });
    return shown == actViews.end() ? Ref<ActView>() : *shown;
}
