#pragma once

#include "game/core/framework/scene_roots.h"

class CoinBurst;
struct DungeonFormation;

namespace engine {
class Button;
class Text;
} // namespace engine

namespace ProjectVQ::Data {
struct ChestData;
}

/// The results of a run, shown once the player is back in town. Closing it puts the earned chest there.
class LevelWinChestMenu : public Pellorin::GameCore::UI::UIRoot {
public:
    static void Describe(engine::Type<LevelWinChestMenu>& type);

    /// Returns to town from a run that was lost or given up, for which no results are shown.
    static void AbandonRun();

    void Initial() override;

    engine::Task<> OpenLevelWinChestMenu();
    void ClaimTreasure();
    void Button_WatchAdToGetGold();
    /// The season turned out to be over: its end is shown once these results are done with.
    void SetResetSeasonEnd() { m_resetSeason = true; }

    // How the run ended. The claim clears all three.
    bool fail = false;        ///< Not through the portal of a win.
    bool newTreasure = false; ///< It earned a chest.
    const ProjectVQ::Data::ChestData* chestData = nullptr;

private:
    void OnDisable() override { StartSeasonEndIfDue(); }
    void OnQuit() override { m_resetSeason = false; }

    void ShowStatistics(const DungeonFormation& run);
    void OfferGold(int goldGet);
    void ShowChest();
    static void AskForRatingOnce();
    void StartSeasonEndIfDue();
    engine::Task<> GrantAdGold();

    std::vector<engine::Ref<engine::Node>> menuChests; ///< By the chest's type.
    engine::Ref<engine::Node> shadow;
    engine::Ref<engine::Button> claimButton;
    engine::Ref<engine::Text> ZoneTitle;
    engine::Ref<engine::Text> rankText;
    engine::Ref<engine::Text> title; ///< The chest's name.
    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::Text> killText;
    engine::Ref<engine::Text> runeText;
    engine::Ref<engine::Text> expText;
    engine::Ref<engine::Node> times3AdButton;
    engine::Ref<engine::Text> time3GoldText;
    engine::Ref<engine::Node> times5AdButton;
    engine::Ref<engine::Text> time5GoldText;
    engine::Ref<CoinBurst> GoldFly;

    bool m_resetSeason = false;
    int m_adGoldAmount = 0;
};
