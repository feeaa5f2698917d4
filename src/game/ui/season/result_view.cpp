/*
 * Turns a rank into the matching text term and opens in town, with SimpleSetleMenu set to false
 * while it shows and back to true once it is disabled.
 */
#include "game/ui/season/result_view.h"

#include "engine/scene/runtime.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/ui/menu_manager.h"

ENGINE_REGISTER(ResultView);

void ResultView::Describe(engine::Type<ResultView>& type)
{
    type.Extends<TownUI>();
    type.Field("rankText", &ResultView::m_rankText);
    type.Field("seasonIcon", &ResultView::m_seasonIcon);
}

void ResultView::Show(int rank)
{
    m_rankText->SetTerm(rank > 0 ? fmt::format("SeasonResultView_Ranked {}", rank) : "SeasonResultView_OutofRank");
    MenuManager::instance->SimpleSetleMenu(false);
    Open();
}

void ResultView::OnDisable()
{
    // Shutting down disables the view too, and then the menu is left alone.
    if (!engine::Runtime::Current().IsEnding()) {
        MenuManager::instance->SimpleSetleMenu(true);
    }
}
