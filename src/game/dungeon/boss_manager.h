#pragma once

#include "game/dungeon/boss_health_bar.h"

class HordeManager;

/// The soul bar of a run, the boss's health bar, and the way home from a won level.
class BossManager : public BossHealthBar {
public:
    static inline engine::Ref<BossManager> instance;

    static void Describe(engine::Type<BossManager>& type);

    /// Starts taking soul. What was collected before stays.
    void OpenBossBar(int total);
    void CloseBossBar() { currentBossAppearBar = 0; }
    /// Closes and empties the soul bar.
    void InitBossContent();
    /// Soul is dropped while the bar is closed or full.
    void AddCurrentBossBar(int add);
    bool IsFull() const { return currentBossAppearBar >= bossAppearBarTotal; }

    void HideBossHpBar();

    /// Showers the hero with loot, reports the score, and opens the portal to town under `parent`.
    void BossDefeated(engine::Ref<engine::Node> parent, bool drop, bool updateLeaderBoard,
                      const engine::Vec3& defeatPoint);
    /// Brings the portal to the hero, who has left the floor on which the level was won.
    void MovePortalToHero();
    /// A point of the navigation mesh about `distance` from `origin` at most, or else `origin` itself.
    static engine::Vec3 RandomNavSphere(const engine::Vec3& origin, float distance);

    bool openBossBar = false;
    bool isSoulFull = false;
    int bossAppearBarTotal = 1000;
    int currentBossAppearBar = 0;
    engine::Ref<engine::Node> tp; ///< The portal that the win opened.

private:
    void OnWake() override { instance = this; }
    void OnUpdate() override;

    float SoulShare() const;

    static engine::Routine IESpawnDrop();
    engine::Task<> StartCheckSeason();
    static engine::Task<> StartUploadLeaderBoard();
    void OnLeaderboardUpdated();
    void WaitOneFrameForNavSetPos();
    void OnWaitOneFrameDone();
    static void GoNextOrTown();

    float reduceTotalTime = 0; ///< Seconds; kept for the boss bar's tuning, not used.
    float reduceWaitTime = 0;
    engine::Ref<engine::Node> townPortal;
    engine::Ref<engine::Image> bossAppearBar;
    engine::Ref<engine::Text> bossAppearBarPrecentText;
    engine::Ref<engine::Node> bossMiniMapIcon;
    engine::Ref<HordeManager> hordeManager;

    engine::Ref<engine::Node> m_portalParent;
    engine::Vec3 m_defeatPoint;
    bool m_portalOpened = false;
};
