/*
 * Runs the soul bar, the boss's health bar and the end of a won level. Kills add soul until the
 * bar is full, which is reported to the active winning condition. OnUpdate then keeps the health
 * bar and the map icon on the boss. BossDefeated stores where the portal belongs, starts the loot
 * shower and reports the score if asked to; both of its paths end in OnLeaderboardUpdated, which
 * opens the portal from the stored values.
 */
#include "game/dungeon/boss_manager.h"

#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/navigation/navigation.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/cloudsave/db_data.h"
#include "game/combat/characters/enemy.h"
#include "game/combat/characters/hero.h"
#include "game/core/startup/game_starter.h"
#include "game/core/tools/general_coroutine_runner.h"
#include "game/core/ui/general_loading_screen.h"
#include "game/dungeon/conditions/winning_condition_base.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/dungeon/horde_manager.h"
#include "game/dungeon/loot/item_drop_system.h"
#include "game/dungeon/path_finder.h"
#include "game/dungeon/points/exit_point.h"
#include "game/ui/leaderboard/leaderboard_view.h"
#include "game/ui/results/level_win_chest_menu.h"

using namespace engine;
using namespace ProjectVQ;

namespace {

constexpr int kShowerDrops = 10;
constexpr float kShowerInterval = 0.2F;
constexpr float kShowerRadius = 3;
constexpr float kPortalRadius = 3;

bool BoardHoldsProgress()
{
    // No row, or a floor that doesn't parse as a number, counts as not held, so the score is
    // uploaded. With 10 dungeons done, a board floor of 12 returns true and the upload is skipped.
    const auto row = Record().GetMyLeaderBoardData();
    const std::optional<int> floor = row ? ParseInt(row->Floor) : std::nullopt;
    return floor && *floor >= DungeonManager::instance->doneDungeonTimes;
}

} // namespace

ENGINE_REGISTER(BossManager);

void BossManager::Describe(Type<BossManager>& type)
{
    type.Extends<BossHealthBar>();
    type.Field("reduceTotalTime", &BossManager::reduceTotalTime);
    type.Field("reduceWaitTime", &BossManager::reduceWaitTime);
    type.Field("townPortal", &BossManager::townPortal);
    type.Field("bossAppearBar", &BossManager::bossAppearBar);
    type.Field("bossAppearBarPrecentText", &BossManager::bossAppearBarPrecentText);
    type.Field("bossMiniMapIcon", &BossManager::bossMiniMapIcon);
    type.Field("hordeManager", &BossManager::hordeManager);
}

void BossManager::OpenBossBar(int total)
{
    openBossBar = true;
    isSoulFull = false;
    bossAppearBarTotal = total;
    bossAppearBar->SetFillAmount(SoulShare());
    bossAppearBarPrecentText->SetText("0%");
}

void BossManager::InitBossContent()
{
    openBossBar = false;
    bossAppearBarTotal = 0;
    currentBossAppearBar = 0;
    bossMiniMapIcon->SetActive(false);
}

void BossManager::AddCurrentBossBar(int add)
{
    // `isSoulFull` latches when the bar fills and is cleared by OpenBossBar, so the winning
    // condition hears of a full bar once per opening.
    if (isSoulFull || !openBossBar) {
        return;
    }
    currentBossAppearBar += add;
    const float share = SoulShare();
    bossAppearBar->SetFillAmount(share);
    // 40 soul of 120 is a share of 0.333 and reads "33%".
    bossAppearBarPrecentText->SetText(fmt::format("{}%", RoundToInt(share * 100)));
    if (Record().Tutorial() == 1) {
        hordeManager->RollSpawnHorde(share);
    }
    if (IsFull()) {
        isSoulFull = true;
        if (DungeonManager::winningConditionTicker) {
            DungeonManager::winningConditionTicker->BossBarFull();
        }
    }
}

float BossManager::SoulShare() const
{
    // The total must not be zero here. InitBossContent does set it to zero, but it also closes the
    // bar, and AddCurrentBossBar then returns before asking for the share.
    return static_cast<float>(currentBossAppearBar) / static_cast<float>(bossAppearBarTotal);
}

void BossManager::HideBossHpBar()
{
    bossRoomStart = false;
    bossHpBarCanvasGroup->GetNode().SetActive(false);
    // So that the next boss makes the same entrance.
    Tween::KillAll(*this);
    // The trail's tween belongs to the fill and not to this component, so it needs its own kill.
    // Left running, it would write over the zero set below.
    Tween::KillAll(*tempHpFill);
    // BossRoomStart fades towards 1 and grows the fills from the trail's current amount, so both
    // have to start from zero again.
    bossHpBarCanvasGroup->SetAlpha(0);
    SetBothFills(0);
}

void BossManager::OnUpdate()
{
    if (!boss) {
        return;
    }
    if (bossRoomStart) {
        // A boss without health hides the bar, which also clears `bossRoomStart`. Later frames
        // therefore skip this block, though the icon's position is still updated while `boss` is
        // set.
        if (!FollowBossHealth()) {
            HideBossHpBar();
            return;
        }
        bossMiniMapIcon->SetActive(true);
    }
    bossMiniMapIcon->SetPosition(boss->Position());
}

void BossManager::BossDefeated(Ref<Node> parent, bool drop, bool updateLeaderBoard, const Vec3& defeatPoint)
{
    m_portalParent = parent;
    m_defeatPoint = defeatPoint;
    m_portalOpened = false;
    if (drop) {
        StartOnRunner(IESpawnDrop());
    }
    if (updateLeaderBoard) {
        StartCheckSeason();
    } else {
        OnLeaderboardUpdated();
    }
}

Routine BossManager::IESpawnDrop()
{
    // Ten drops 0.2 seconds apart make a shower of about two seconds. The dungeon check comes
    // before each drop, so leaving ends the shower early, and the hero's position is read anew so
    // that the loot follows a moving hero.
    for (int i = 0; i < kShowerDrops && *DungeonManager::IsInDungeon; ++i) {
        ItemDropSystem::Instance->Drop(SourceType::returnPortal, Hero::Instance->Position(), kShowerRadius, 1);
        co_await GameSeconds(kShowerInterval);
    }
}

Task<> BossManager::StartCheckSeason()
{
    // Lives until the coroutine finishes, so it spans the season check, the upload and the opening
    // of the portal.
    const UI::BusyPanel busy;
    try {
        if (co_await GameStarter::IsSeasonEnded()) {
            GetView<LevelWinChestMenu>()->SetResetSeasonEnd();
        } else {
            co_await StartUploadLeaderBoard();
        }
    } catch (const std::exception& failure) {
        // The exception stops here, so the player still gets the portal when the season check or
        // the upload fails.
        Log::Warning("[BossManager] The score was not reported: {}", failure.what());
    }
    OnLeaderboardUpdated();
}

Task<> BossManager::StartUploadLeaderBoard()
{
    if (!BoardHoldsProgress()) {
        co_await LeaderboardView::StartUpdateLeaderboard({});
    }
}

void BossManager::OnLeaderboardUpdated()
{
    bossMiniMapIcon->SetActive(false);
    if (!*DungeonManager::IsInDungeon) {
        return; // The player went home without waiting for it.
    }
    // Set after the dungeon check, so MovePortalToHero can tell a portal that was opened from one
    // still waiting for the score.
    m_portalOpened = true;
    tp = townPortal->Copy({.parent = m_portalParent, .position = RandomNavSphere(m_defeatPoint, kPortalRadius)});
    tp->Get<ExitPoint>().SetAction(&GoNextOrTown);
    PathFinder::instance->GuideTo(tp);
    WaitOneFrameForNavSetPos();
}

void BossManager::MovePortalToHero()
{
    // The new point is stored in either case. If the score is still being reported, the portal
    // will open here when that ends; if it was already open, the old copy is destroyed and
    // OnLeaderboardUpdated makes another.
    m_defeatPoint = Hero::Instance->Position();
    if (tp) {
        tp->Destroy();
    }
    if (m_portalOpened) {
        OnLeaderboardUpdated();
    }
}

void BossManager::WaitOneFrameForNavSetPos()
{
    // Sends the path finder to the portal a second time, one frame's length after it was placed.
    // The callback is tied to this component's life, and `tp` is tested again because the portal
    // may be gone by then.
    TimerManager::Schedule(Time::Delta(), IfAlive(*this, [this] { OnWaitOneFrameDone(); }));
}

void BossManager::OnWaitOneFrameDone()
{
    if (tp) {
        PathFinder::instance->GuideTo(tp);
    }
}

void BossManager::GoNextOrTown()
{
    DungeonManager::LoadTown();
}

Vec3 BossManager::RandomNavSphere(const Vec3& origin, float distance)
{
    return Navigation::Nearest(origin + Random().InSphere() * distance, distance).value_or(origin);
}
