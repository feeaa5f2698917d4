/*
 * Drives the reward pop-up, coin burst, shop clock and battle pass inside the running town, then
 * checks the pass's rank and cycle rules as plain functions. The town tests set up saved data or
 * game state first, let the game run or await a load, and then read what the views show. The
 * pop-up tests record the order of finished actions in a shared list of words.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/rewards/battle_pass/battle_pass_block.h"
#include "game/rewards/battle_pass/battle_pass_ui_view.h"
#include "game/rewards/coin_burst.h"
#include "game/rewards/collect_item_view.h"
#include "game/rewards/shop/shop_view.h"
#include "game/ui/menu_manager.h"
#include "game/ui/town/town_ui_container.h"
#include "tests/game/town_test.h"

namespace {

using namespace engine;
using namespace ProjectVQ;
using testing::ElementsAre;

class RewardPopUp : public tests::TownTest {
protected:
    // The word is captured by value because the view may run the action long after this call has
    // returned.
    std::function<void()> Noting(std::string word)
    {
        return [this, word] { m_done.push_back(word); };
    }

    void Tap() { m_node.Get<Button>().Click(); }
    // Joins the icon's path and the amount, as in "icons/gem x5", so one comparison covers both.
    std::string Shown() const
    {
        return m_node.FindDescendant("Icon")->Get<Image>().GetSprite().Path() + " " +
               m_node.FindDescendant("Amount")->Get<Text>().GetText();
    }

    // The base constructor has already brought the game to town, so the view can be fetched here.
    // It must stay declared before m_node, whose initialiser uses it.
    UI::CollectItemView& m_view = *GetTownView<UI::CollectItemView>();
    Node& m_node = m_view.GetNode();
    std::vector<std::string> m_done;
};

TEST_F(RewardPopUp, EntriesComeFirstThenOneFollowUpAtATimeThenTheEndActions)
{
    m_view.Init();
    m_view.InsertCollectItem({Sprite::Find("icons/gem"), {}, "x5", "Gems"});
    m_view.InsertCollectItem({{}, {}, "x7", "More"});
    m_view.InsertCaseByCaseAction(Noting("first"));
    m_view.InsertCaseByCaseAction(Noting("second"));
    // Adds a further action while the end actions are being run; it must still run, after those
    // already queued.
    m_view.InsertAction([this] { m_view.InsertAction(Noting("appended")); });
    m_view.InsertAction(Noting("end"));

    m_view.Show();
    EXPECT_EQ(Shown(), "icons/gem x5");
    Tap();
    // The second entry has no sprite, so the icon of the first stays while the amount changes.
    EXPECT_EQ(Shown(), "icons/gem x7");
    EXPECT_TRUE(m_node.IsActive() && m_done.empty());
    Tap();
    EXPECT_FALSE(m_node.IsActive());
    // Closing the last entry starts a single follow-up; the next has to wait for caseByCaseEnd.
    EXPECT_THAT(m_done, ElementsAre("first"));
    // Three raises are more than the two follow-ups need. The exact list below would show any
    // action that ran twice.
    for (int reveal = 0; reveal < 3; ++reveal) {
        m_view.caseByCaseEnd.Raise();
    }
    EXPECT_THAT(m_done, ElementsAre("first", "second", "end", "appended"));
}

TEST_F(RewardPopUp, AGrantWithoutEntriesEndsAtOnceAndShowsTheNewCounts)
{
    // The saved value has to be reloaded into the record before the view is shown, or the panel
    // would have no new count to display.
    SeedSaved("Gold", 12345);
    Await(Record().ReloadGold());
    m_view.Init();
    m_view.InsertAction(Noting("end"));
    m_view.Show();

    EXPECT_THAT(m_done, ElementsAre("end"));
    EXPECT_FALSE(m_node.IsActive());
    EXPECT_EQ(MenuManager::instance->goldPanel->FindInChildren<Text>()->GetText(), "12345");
}

using Rewards = tests::TownTest;

TEST_F(Rewards, CoinsReachTheirTargetAndVanishWhileTheGameStands)
{
    Node& node = Build("extends: ui/rewards/coin_burst", {.parent = MenuManager::instance->menuCanvas});
    node.Get<CoinBurst>().flyTo = MenuManager::instance->goldPanel;
    // Pausing comes before the burst, so the coins must move by time that a pause does not stop.
    MenuManager::PauseGame(true);
    node.Get<CoinBurst>().PlayResponse();

    const Ref<Node> coin = node.Child(0);
    // Owning the coin keeps its node alive after the burst drops it, so its final position can
    // still be read.
    const std::shared_ptr<Node> kept = node.ChildList().front();
    RunSeconds(0.6F);
    EXPECT_TRUE(coin);
    RunSeconds(0.6F);
    EXPECT_EQ(node.ChildCount(), 0);
    // The coin's position is local to the burst, so it is converted before being compared with the
    // panel's world position.
    EXPECT_THAT(node.ToWorld(kept->LocalPosition()), tests::IsNear(MenuManager::instance->goldPanel->Position(), 0.5F));
}

TEST_F(Rewards, TheShopsClockRunsOnWhileTheShopIsClosed)
{
    UI::ShopView& shop = *GetTownView<UI::ShopView>();
    // Without a first server time, the difference measured below would start from 0.
    ASSERT_TRUE(RunUntil([&shop] { return shop.lastServerTime > 0; }));
    MenuManager::instance->SetShopView(true);
    RunSeconds(2);
    MenuManager::instance->SetShopView(false);
    const std::int64_t closedAt = shop.lastServerTime;
    RunSeconds(10);
    EXPECT_NEAR(static_cast<double>(shop.lastServerTime - closedAt), 10, 1);
}

TEST_F(Rewards, TheBattlePassOffersWhatIsReachedAndNotYetClaimed)
{
    BattlePassUIView& pass = *GetTownView<BattlePassUIView>();
    // Marks ranks 0 and 1 of track 1 as claimed. With doneDungeonTimes at 2, rank 2 can be
    // collected and rank 3 is still locked. Both values are set before GetDBData, since the states
    // are read straight after it.
    SeedSaved(fmt::format("BattlePass/{}/RewardStates/1/All", Record().seasonID()), "0,1");
    DungeonManager::instance->doneDungeonTimes = 2;
    Await(pass.GetDBData());

    EXPECT_EQ(pass.GetRewardState(1, 1), RewardCollectState::collected);
    EXPECT_EQ(pass.GetRewardState(2, 1), RewardCollectState::canCollect);
    EXPECT_EQ(pass.GetRewardState(3, 0), RewardCollectState::locked);
}

TEST(BattlePassRanks, AreReachedOnlyInOrder)
{
    const BattlePassRule rule{
        {{ReachGoal::None, 9}, {ReachGoal::HeroLevel, 5}, {ReachGoal::MainRoad, 3}, {ReachGoal::ClearLevel, 1}}};
    // Counting stops at the first unmet goal: None passes, hero 7 meets 5, but main road 2 misses
    // 3. The cleared level would be met, yet it lies beyond the gap, so the result is 2. The next
    // case shows that equality is enough.
    EXPECT_EQ(rule.RanksReached({.heroLevel = 7, .mainRoadLevels = 2, .clearedLevels = 1}), 2);
    EXPECT_EQ(rule.RanksReached({.heroLevel = 5, .mainRoadLevels = 3, .clearedLevels = 1}), 4);
}

TEST(BattlePassRanks, AreLabelledByTheirGoal)
{
    EXPECT_EQ(RankLabel({ReachGoal::None, 4}), "None");
    EXPECT_EQ(RankLabel({ReachGoal::HeroLevel, 5}), "Hero 5");
    // Five main road levels make a zone, counted from 1: level 5 closes zone 1 and level 6 opens
    // zone 2.
    EXPECT_EQ(RankLabel({ReachGoal::MainRoad, 5}), "1-5");
    EXPECT_EQ(RankLabel({ReachGoal::MainRoad, 6}), "2-1");
    EXPECT_EQ(RankLabel({ReachGoal::ClearLevel, 3}), "Clear 3");
}

TEST(BattlePassRewards, RotateWithTheSeason)
{
    const std::vector cycle{100, 200, 300};
    // The index wraps by the cycle's length, 4 % 3 = 1, giving 200. An empty cycle gives null, so
    // callers must check before dereferencing.
    EXPECT_EQ(*CycleEntry(cycle, 4), 200);
    EXPECT_EQ(*CycleEntry(cycle, 0), 100);
    EXPECT_EQ(CycleEntry(std::vector<int>{}, 2), nullptr);
}

} // namespace
