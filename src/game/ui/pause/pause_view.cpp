/*
 * Ties the halt of all characters to the view's node being enabled, and gives a run up on request
 * unless a tutorial is running.
 */
#include "game/ui/pause/pause_view.h"

#include "engine/scene/runtime.h"
#include "game/combat/characters/character.h"
#include "game/ui/results/level_win_chest_menu.h"
#include "game/ui/tutorial/tutorial.h"

using ProjectVQ::Character;

ENGINE_REGISTER(PauseView);

void PauseView::Describe(engine::Type<PauseView>& type)
{
    type.Action("Button_BackToTown", &PauseView::Button_BackToTown);
}

void PauseView::Button_BackToTown()
{
    if (!Tutorial::Current()) {
        LevelWinChestMenu::AbandonRun();
    }
}

void PauseView::OnEnable()
{
    Character::PauseAll();
}

void PauseView::OnDisable()
{
    // Disabling can also be part of shutdown, when the characters are left alone.
    if (!engine::Runtime::Current().IsEnding()) {
        Character::ResumeAll();
    }
}
