#pragma once

#include "game/ui/town/town_ui.h"

class LeaderboardViewRankPanel;

namespace engine {
class Button;
class Text;
} // namespace engine

/// The best players of this season, or of the one before.
class LeaderboardView : public TownUI {
public:
    static void Describe(engine::Type<LeaderboardView>& type);

    /// Uploads the player's row and reads the board anew. It needs no view, so it works in a dungeon. `onEnded` is
    /// called even when the server could not be reached.
    static engine::Task<> StartUpdateLeaderboard(std::function<void()> onEnded);

    /// With this season's board.
    void Open() override;
    engine::Task<> GetLastLeaderboard();
    void Button_Close();

private:
    void OnStart() override;

    void SetLeadershipPanels(bool getPrevious);
    void ShowPreviousWinners();

    engine::Ref<LeaderboardViewRankPanel> m_panelTemplate; ///< Hidden; its copies stand beside it.
    engine::Ref<engine::Button> ButtGetPreviousLeaderboard;
    engine::Ref<engine::Node> topPanel; ///< Shown with this season's board.
    std::vector<engine::Ref<engine::Text>> previousLeaderboardText;
    engine::Ref<engine::Node> m_emptyNote;       ///< Shown in place of a board without rows.
    engine::Ref<engine::Node> m_noChampionsNote; ///< Shown in place of the last season's names while it has none.

    std::vector<engine::Ref<LeaderboardViewRankPanel>> m_panels;
};
