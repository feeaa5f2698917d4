/*
 * Sets the countdown's text and circle to their starting state whenever it is shown, and gives the
 * run up through LevelWinChestMenu::AbandonRun from either of its two actions.
 */
#include "game/ui/results/game_over_view.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/ui/menu_manager.h"
#include "game/ui/results/level_win_chest_menu.h"

namespace {

constexpr float kCountdownSeconds = 5;

} // namespace

ENGINE_REGISTER(GameOverView);

void GameOverView::Describe(engine::Type<GameOverView>& type)
{
    type.Field("countDownCircleImage", &GameOverView::m_countDownCircleImage);
    type.Field("countDownText", &GameOverView::m_countDownText);
    type.Field("dropZone", &GameOverView::dropZone);
    type.Action("EnableLeaderBoard", &GameOverView::EnableLeaderBoard);
    type.Action("ForceReload", &GameOverView::ForceReload);
}

void GameOverView::OnEnable()
{
    m_timer = kCountdownSeconds;
    m_countDownText->SetText(std::to_string(static_cast<int>(m_timer) + 1));
    // The fill is the share of the time left, here 5 / 5 = 1, a full circle.
    m_countDownCircleImage->SetFillAmount(m_timer / kCountdownSeconds);
}

void GameOverView::EnableLeaderBoard()
{
    // Marks the run as failed, which makes the win menu skip its display.
    LevelWinChestMenu::AbandonRun();
    MenuManager::instance->SetGameOverView(false);
}

void GameOverView::ForceReload()
{
    m_timer = -1;
    LevelWinChestMenu::AbandonRun();
}
