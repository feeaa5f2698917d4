/*
 * Checks small widgets and two pure rules without starting the game: toasts, long presses, ranking
 * places and gold offers. The toasts are built from shipped content and observed through their
 * scale, where 1 is fully shown and 0 is gone. Presses are fed straight into the button's
 * handlers, and the ranking and offer tests call their functions with hand-made input.
 */
#include "engine/base/random.h"
#include "engine/locale/locale.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/pointer/hit_test.h"
#include "game/core/framework.h"
#include "game/ui/leaderboard/ranking.h"
#include "game/ui/results/gold_offer.h"
#include "game/ui/toasts/hint_view.h"
#include "game/ui/widgets/button_press.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;

class Toasts : public tests::WorldTest {
protected:
    Toasts()
    {
        // The content must be mounted before Build can extend a shipped view. The modal time scale
        // then applies to every toast test, so a hint that ran on scaled time would miss its
        // checks.
        MountShippedContent();
        m_toast = Build("extends: ui/toasts/hint_view").FindChild("Toast");
        Time::SetScale(kModalTimeScale);
    }

    std::string Words() const { return m_toast->FindInChildren<Text>()->PlainText(); }
    float Size() const { return m_toast->LocalScale().x; }

    Ref<Node> m_toast;
};

TEST_F(Toasts, AHintComesAndGoesEvenInAModalView)
{
    HintView::instance->PlayHint("Pause_Title");
    RunSeconds(1);
    EXPECT_EQ(Words(), "Paused");
    EXPECT_EQ(Size(), 1);
    // 1.6 s in all after the call, by which time the hint has to be gone.
    RunSeconds(0.6F);
    EXPECT_EQ(Size(), 0);

    // Text that is no known term is shown as it stands.
    HintView::instance->PlayHint("No term reads like this.");
    EXPECT_EQ(Words(), "No term reads like this.");
}

TEST_F(Toasts, ALevelUpStaysUntilTheGameGoesOnAndNeverShowsItsTerm)
{
    // The missing term must not leak into the toast, which shows the number alone. Five seconds at
    // the modal scale don't end it; it leaves only after the scale is back at 1.
    HintView::instance->PlayLevelUpHint("NoSuchTerm", 12);
    RunSeconds(5);
    EXPECT_EQ(Words(), "12");
    EXPECT_EQ(Size(), 1);
    Time::SetScale(1);
    RunSeconds(2.5F);
    EXPECT_EQ(Size(), 0);
}

TEST_F(Toasts, AHintInALevelsFirstSecondsReadsBelowItsStartBanner)
{
    const Ref<Node> hud = Build(R"(
        extends: ui/kit/screen
        children:
          Progress: {extends: ui/hud/level_progress}
          Toasts: {extends: ui/toasts/hint_view, HintView: {startBanner: QuestStart}})");
    Node& banner = *hud->FindDescendant("QuestStart");
    Node& toast = *hud->FindChild("Toasts")->FindChild("Toast");
    const auto show = [&toast](const char* words) {
        // The hint goes through the shared instance while the area is read from the toast built
        // here, so the new view must have become that instance.
        HintView::instance->PlayHint(words);
        RunSeconds(0.5F);
        const Area area = ScreenAreaOf(toast).value();
        // Lets the toast leave before the next one, so that each is measured from the same state.
        RunSeconds(2);
        return area;
    };
    const Area alone = show("Short");

    banner.SetActive(true);
    // The long text makes the toast taller, which is where it could grow into the banner.
    for (const char* words : {"Short", "A hint long enough to take a second line on the toast, and then some more"}) {
        EXPECT_TRUE(show(words).Intersection(ScreenAreaOf(banner).value()).IsEmpty()) << words;
    }
    banner.SetActive(false);
    EXPECT_EQ(show("Short"), alone) << "without the banner the toast is back in its own place";
}

class LongPresses : public tests::WorldTest {};

TEST_F(LongPresses, AreToldFromClicksAndRepeatUntilTheRelease)
{
    struct Case {
        float onButton;
        float offButton; ///< Seconds between sliding off and the release; 0 to stay on.
        std::string events;
    };
    // A long press fires about once a second, so 3.5 s gives three and a single end. Sliding off
    // after a long ends it, yet holding on brings another. Sliding off before the first one stops
    // the count, and the release still clicks.
    const Case cases[] = {
        {0.5F, 0, "click "},
        {1.2F, 0, "long end "},
        {3.5F, 0, "long long long end "},
        {1.2F, 1.2F, "long end long end "},
        {0.5F, 2, "click "},
    };
    for (const Case& press : cases) {
        auto& button = Build("ButtonPress: {}").Get<ButtonPress>();
        // The listeners hold a reference to this string, which lasts for one round only.
        std::string events;
        button.onClick.Add([&events] { events += "click "; });
        button.onlongPress.Add([&events] { events += "long "; });
        button.onlongPressExit.Add([&events] { events += "end "; });

        button.OnPointerDown({});
        RunSeconds(press.onButton);
        if (press.offButton > 0) {
            button.OnPointerExit({});
            RunSeconds(press.offButton);
        }
        button.OnPointerUp({});
        // Waiting on after the release would reveal a repeat that didn't stop.
        RunSeconds(2);
        EXPECT_EQ(events, press.events) << press.onButton << " s on, " << press.offButton << " s off";
        button.Clear();
    }
}

TEST(Rankings, CountFromTheLastRowAndSkipRowsWithoutAFloor)
{
    Ranking::Board board;
    // The last row ranks first, so "best" is 1, "blank" 2 and "low" 3. The blank row is left out
    // of the list but keeps its place, hence rank 3 at index 1. The spaces around " best " must
    // not prevent the match.
    for (const auto& [uid, floor] : {std::pair("low", "0"), std::pair("blank", " "), std::pair(" best ", "12")}) {
        board.push_back(std::make_shared<Ranking::Row>(Ranking::Row{.UID = uid, .Floor = floor}));
    }
    EXPECT_EQ(Ranking::RankOf(board, "best"), 1);
    EXPECT_EQ(Ranking::RankOf(board, "low"), 3);
    EXPECT_EQ(Ranking::RankOf(board, "stranger"), std::nullopt);

    const std::vector<Ranking::Entry> listed = Ranking::Listed(board);
    ASSERT_EQ(listed.size(), 2U);
    EXPECT_EQ(listed[1].row->UID, "low");
    EXPECT_EQ(listed[1].rank, 3);
    EXPECT_EQ(Ranking::FloorText(-1), "1-0");
}

TEST(GoldOffers, IncludeBothThresholds)
{
    RandomSource random;
    // The first draw decides whether there is an offer, up to and including 75; the second picks
    // Times3 up to and including 50. So 75, 50 gives Times3, 75, 50.1 gives Times5, and 75.1 ends
    // in None without a second draw.
    random.ScriptFloats({75, 50, 75, 50.1F, 75.1F});
    EXPECT_EQ(RollGoldOffer(random), GoldOffer::Times3);
    EXPECT_EQ(RollGoldOffer(random), GoldOffer::Times5);
    EXPECT_EQ(RollGoldOffer(random), GoldOffer::None);
}

} // namespace
