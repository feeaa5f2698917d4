/*
 * Pops a banner in with the player's rank, holds it, fades it out and then deactivates its own
 * node.
 */
#include "game/ui/results/game_win_view.h"

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/text.h"
#include "game/ui/leaderboard/ranking.h"

using namespace engine;

namespace {

constexpr float kPopSeconds = 0.5F;
constexpr float kOpenSeconds = 1;
constexpr float kHoldSeconds = 1.5F;
constexpr float kFadeSeconds = 1;

} // namespace

ENGINE_REGISTER(GameWinView);

void GameWinView::Describe(Type<GameWinView>& type)
{
    type.Field("canvasGroup", &GameWinView::canvasGroup);
    type.Field("rankText", &GameWinView::rankText);
    type.Field("bannerObject", &GameWinView::bannerObject);
    type.Field("ease", &GameWinView::ease);
    type.Action("Button_Back", &GameWinView::Button_Back);
}

void GameWinView::OnEnable()
{
    rankText->SetText(Ranking::PlayersRankLine());
    // A fade left over from an earlier showing would go on lowering the alpha that the next line
    // restores.
    Tween::KillAll(*canvasGroup);
    canvasGroup->SetAlpha(1);
    bannerObject->SetLocalScale(Vec3(0));
    Tween::Scale(*bannerObject, 1, kPopSeconds).Eased(ease).InRealTime();
    StartRoutine(FadeAway());
}

Routine GameWinView::FadeAway()
{
    // At normal game speed the node is hidden after 1 + 1.5 + 1 = 3.5 seconds; the pop ends within
    // the first of them.
    co_await GameSeconds(kOpenSeconds);
    co_await Tween::Fade(*canvasGroup, 0, kFadeSeconds).Delayed(kHoldSeconds).InRealTime().Ended();
    Button_Back();
}
