/*
 * Shows the cached boards as spawned row panels, and renews those caches from the server. The
 * upload and the reloads pass through Ranking::Tolerate, so after a failure the view goes on with
 * what is cached. topPanel doubles as the state: it is active for this season's board and inactive
 * for the last one. Switching between them rebuilds the rows through SetLeadershipPanels.
 */
#include "game/ui/leaderboard/leaderboard_view.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "game/cloudsave/seasons/leader_board_modifier.h"
#include "game/combat/characters/hero.h"
#include "game/core/ui/general_loading_screen.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/ui/leaderboard/leaderboard_view_rank_panel.h"
#include "game/ui/leaderboard/ranking.h"
#include "game/ui/menu_manager.h"
#include "game/ui/widgets/visibility.h"

using namespace engine;

namespace {

Ranking::Row PlayersRow()
{
    const auto* hero = ProjectVQ::Hero::Instance->HeroLevelDataCache();
    // Floor is counted from 0, so one is taken off: a doneDungeonTimes of 8 is sent as "7".
    // Without cached hero data the level goes out as 1.
    return {.UID = DBModifier::AccountUID(),
            .CharacterName = Record().GetName(),
            .CharacterLevel = std::to_string(hero ? hero->Level : 1),
            .Floor = std::to_string(DungeonManager::instance->doneDungeonTimes - 1)};
}

} // namespace

ENGINE_REGISTER(LeaderboardView);

void LeaderboardView::Describe(Type<LeaderboardView>& type)
{
    type.Extends<TownUI>();
    type.Field("panelTemplate", &LeaderboardView::m_panelTemplate);
    type.Field("ButtGetPreviousLeaderboard", &LeaderboardView::ButtGetPreviousLeaderboard);
    type.Field("topPanel", &LeaderboardView::topPanel);
    type.Field("previousLeaderboardText", &LeaderboardView::previousLeaderboardText);
    type.Field("emptyNote", &LeaderboardView::m_emptyNote);
    type.Field("noChampionsNote", &LeaderboardView::m_noChampionsNote);
    type.Action("Button_Close", &LeaderboardView::Button_Close);
}

Task<> LeaderboardView::StartUpdateLeaderboard(std::function<void()> onEnded)
{
    {
        // The inner scope ends the busy panel before onEnded runs, so the callback does not run
        // under it.
        const ProjectVQ::UI::BusyPanel busy;
        // A blocked account sends nothing, yet still reads the board.
        if (Record().blockUser() != DBModifier::kBlocked) {
            co_await Ranking::Tolerate(DBModifier::LeaderBoardModifier::UploadScore(PlayersRow()));
        }
        // Reloading comes after the upload, so that the board read back can include the row just
        // sent.
        co_await Ranking::Tolerate(Record().ReloadLeaderBoardData());
    }
    if (onEnded) {
        onEnded();
    }
}

void LeaderboardView::OnStart()
{
    ButtGetPreviousLeaderboard->OnClick.Add(*this, &LeaderboardView::GetLastLeaderboard);
}

void LeaderboardView::Open()
{
    // Draws from the cached board without asking the server; StartUpdateLeaderboard is what renews
    // it.
    SetLeadershipPanels(false);
    topPanel->SetActive(true);
    TownUI::Open();
}

Task<> LeaderboardView::GetLastLeaderboard()
{
    // Hiding this first marks the last season as the board wanted. The rows already up stay until
    // the reload ends.
    topPanel->SetActive(false);
    co_await Ranking::Tolerate(Record().ReloadLastLeaderBoardData());
    // The player may have turned back to this season meanwhile.
    if (topPanel && !topPanel->IsActiveSelf()) {
        SetLeadershipPanels(true);
    }
}

void LeaderboardView::Button_Close()
{
    if (!DungeonManager::instance->sceneName.empty()) {
        DungeonManager::LoadTown();
    }
    MenuManager::instance->SetLeaderboardView(false);
}

void LeaderboardView::SetLeadershipPanels(bool getPrevious)
{
    ShowPreviousWinners();
    // The exchange empties m_panels first, so the list does not hold panels that are being
    // destroyed.
    for (const Ref<LeaderboardViewRankPanel>& panel : std::exchange(m_panels, {})) {
        panel->GetNode().Destroy();
    }
    const Ranking::Board board = getPrevious ? Record().GetLastLeaderBoardDatas() : Record().GetLeaderBoardDatas();
    for (const Ranking::Entry& entry : Ranking::Listed(board)) {
        const auto panel = Spawn(m_panelTemplate, {.parent = m_panelTemplate->GetNode().Parent(), .active = true});
        panel->SetUp(*entry.row, entry.rank);
        m_panels.push_back(panel);
    }
    SetShown(m_emptyNote, m_panels.empty());
}

void LeaderboardView::ShowPreviousWinners()
{
    const std::vector<Ranking::Entry> winners = Ranking::Listed(Record().GetLastLeaderBoardDatas());
    // Content decides how many lines there are. Those past the last winner are blanked, so that
    // names from an earlier load do not linger.
    for (int line = 0; line < Count(previousLeaderboardText); ++line) {
        previousLeaderboardText[line]->SetText(
            line < Count(winners) ? fmt::format("{}. {}", line + 1, winners[line].row->CharacterName.value_or(""))
                                  : "");
    }
    SetShown(m_noChampionsNote, winners.empty());
}
