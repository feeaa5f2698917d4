/*
 * Plays short scripts against the playground scene and checks what they do and how they fail.
 * `Script` turns text into lines by way of a file, and `FailureOf` plays them in a new game and
 * answers the failure's message, empty on success. Where the script language is not enough, a test
 * appends a line whose action is a lambda, which works on the live scene between the scripted
 * steps.
 */
#include "engine/assets/content.h"
#include "engine/base/date.h"
#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/stick.h"
#include "services/local/local_services.h"
#include "tests/playtest/pilot.h"
#include "tests/playtest/playtest.h"
#include "tests/playtest/selector.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace playtest {
namespace {

namespace fs = std::filesystem;
using engine::Node;
using engine::Normalized;
using engine::Ref;
using testing::AllOf;
using testing::HasSubstr;

class PlaytestTest : public testing::Test {
protected:
    // The folder above the shipped content, from which the test content and the documentation are
    // found.
    static fs::path Root() { return engine::Content::ShippedFolder().parent_path(); }

    // The file's name is why messages begin with "script:" and why "include script" is a script
    // including itself. Each call overwrites the file, which does no harm to lines read before.
    // Throws when the text has a mistake.
    std::vector<Line> Script(const std::string& text) const
    {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the file is read.
        std::ofstream(m_folder.Path() / "script") << text;
        return ReadScript(m_folder.Path() / "script");
    }

    // Each call has its own data folder, so nothing that one game saves reaches the next, and its
    // clock starts at 0.
    std::string FailureOf(const std::vector<Line>& script) const
    {
        const tests::TempFolder data;
        return Playtest({.game = {.dataFolder = data.Path(), .testTime = 0},
                         .firstScene = "Playground",
                         .extraContent = {Root() / "tests/content"}})
            .Play(script)
            .value_or("");
    }

    tests::TempFolder m_folder;
};

TEST_F(PlaytestTest, AMistakeInAScriptIsFoundBeforeItRuns)
{
    const std::pair<std::string, std::string> cases[] = {
        {"tap Earn twice", "tap OBJECT"},
        {"expect Earn glows", "no such condition"},
        {"wait soon seconds", "\"soon\" is not a number"},
        {"build fast", "not one of: debug, release"},
        {"type \"open", "not closed"},
        {"tap Row#0", "from 1 up"},
        {"include script", "includes itself"},
        {"include absent", "cannot read"},
        {"include absent if Earn shows", "cannot read"},
        {"include script if Earn glows", "no such condition"},
        {"expect Earn shows or", "a condition is missing around \"or\""},
    };
    for (const auto& [line, cause] : cases) {
        EXPECT_THAT([&] { Script("# A comment\nstart\n" + line); },
                    testing::ThrowsMessage<engine::Error>(AllOf(HasSubstr("script:3: "), HasSubstr(cause))));
    }
}

TEST_F(PlaytestTest, AFailureNamesItsLineAndCause)
{
    // The line at fault is the second in each script, even where the failure shows later: an
    // expected error that is never logged is reported at its `expect`, not at the wait after it.
    const std::pair<std::string, std::string> cases[] = {
        {"start\ntap Nothing within 1", "timed out after 1 s: there is no Nothing"},
        {"start\ntap Close within 1", "Screen/Popup is switched off"},
        {"tap More\ntap Earn within 1", "a press on Screen/Earn hits Screen/Popup"},
        {"start\ntap Locked within 1", "Screen/Locked is disabled"},
        {"tap More\ntap Row within 1", "several objects fit"},
        {"tap More\ntap Row#1", "a deliberate fault"},
        {"start\nexpect error \"never\"\nwait 1 second", "never logged"},
        {"start\nexpect Misspelt is hidden", "there is no Misspelt"},
        {"wait 1 second\nexpect Status reads \"Gold: 1\"", "it reads [\"Gold: 0\"]"},
        {"wait 1 second\nexpect record Gold is \"0\"", "it is 0"},
        {"tap More\nsteer to Flag within 1", "a press on Screen/Stick hits"},
        {"start\ntype \"Ana\" within 1", "no text field"},
        {"start\nbuild debug", "has started already"},
        {"back\nwait 1 second", "the game has quit"},
    };
    for (const auto& [script, cause] : cases) {
        EXPECT_THAT(FailureOf(Script(script)), AllOf(HasSubstr("script:2: "), HasSubstr(cause)));
    }
}

TEST_F(PlaytestTest, AnIncludeWithAConditionRunsOnlyWhenOneOfItsChoicesHolds)
{
    // Lies beside `script`, where the include finds it.
    std::ofstream(m_folder.Path() / "earn") << "tap Earn\n";
    // The first include runs, as its second choice holds although Misspelt does not exist. By the
    // second include the status has moved on and Earn is enabled, so neither choice holds. The
    // wait gives a wrongly made second tap time to show in the count.
    const std::vector<Line> script = Script("wait until Status reads \"Gold: 0\"\n"
                                            "include earn if Misspelt shows or Status reads \"Gold: 0\"\n"
                                            "include earn if Earn is disabled or Status reads \"Gold: 0\"\n"
                                            "wait until Status reads \"Gold: 10\"\n"
                                            "wait 1 second\n"
                                            "expect Status reads \"Gold: 10\"");
    EXPECT_EQ(FailureOf(script), "");
    // When no choice holds, the message gives the cause of each.
    EXPECT_THAT(FailureOf(Script("start\nexpect Earn is disabled or Misspelt shows")),
                AllOf(HasSubstr("Screen/Earn is enabled"), HasSubstr("; nor: there is no Misspelt")));
}

TEST_F(PlaytestTest, AFailureListsWhatIsVisible)
{
    // "Popup/" matches only what lies beneath the popup, so the message may still name the hidden
    // popup itself.
    EXPECT_THAT(FailureOf(Script("expect Popup shows")),
                AllOf(HasSubstr("Screen/Earn  [button]"), HasSubstr("\"Earn\""), HasSubstr("Hero  tag:Player"),
                      testing::Not(HasSubstr("Popup/"))));
}

TEST_F(PlaytestTest, TheClocksRunWithTheFramesAndSurviveARestart)
{
    std::vector<Line> script =
        Script("advance server clock by 2 hours\nadvance both clocks by 1 minutes\nwait 10 seconds\nrestart");
    // Runs after the restart. Both clocks count milliseconds from 0: one minute and ten seconds
    // make 70,000, and the server's two hours more make 7,270,000. The tolerance leaves room for a
    // few frames.
    script.push_back({.action = [](Playtest& /*test*/) {
        EXPECT_NEAR(engine::WallClock::Now(), 70'000, 100);
        EXPECT_NEAR(services::LocalServices::Current().Clock().Now(), 7'270'000, 100);
    }});
    EXPECT_EQ(FailureOf(script), "");
}

TEST_F(PlaytestTest, AHeroStuckAgainstAWallHeadsRoundItsEndAndNotIntoIt)
{
    // A hand short of the wall's end, the hero stands within the reach at which a corner of its way counts as passed,
    // but the leg after that corner runs through the wall. Held there, as a wall that it cannot slide along holds
    // it, the hero must soon be steered at the end, where it can walk.
    constexpr float kWallMiddle = -2; // As the playground has it.
    constexpr float kShort = 0.15F;   // Metres.
    constexpr int kFrames = 30;
    std::vector<Line> script = Script("start\nwait 2 frames");
    script.push_back({.action = [](Playtest& test) {
        const Ref<Node> hero = Pilot::FindHero();
        const Ref<Node> flag = Selector("Flag").FindAll().front();
        const engine::NavPath way = engine::Navigation::FindPath(hero->Position(), flag->Position());
        // Without a corner between the two ends the way does not bend round the wall, and the
        // index below needs it too.
        ASSERT_GE(way.corners.size(), 3U);
        const engine::Vec3 end = way.corners[1];
        // Shifts the wall's end towards its middle: an end at x = 1 gives 0.85, and one at x = -5
        // gives -4.85.
        const engine::Vec3 pressed = end + engine::Vec3(end.x < kWallMiddle ? kShort : -kShort, 0, 0);

        Pilot pilot;
        for (int frame = 0; frame < kFrames; ++frame) {
            // Undoes whatever the hero walked in the last frame, so that only the pilot's steering
            // can change.
            hero->Get<engine::NavAgent>().Warp(pressed);
            pilot.Approach(pilot.Nearest({flag}).value());
            test.RunFrames();
        }
        // The last frame may have moved the hero again, and the ray below must start at the spot
        // in question.
        hero->Get<engine::NavAgent>().Warp(pressed);
        const engine::Vec2 tilt = engine::Scenes::FindAll<engine::Stick>().front()->Direction();
        // The stick's tilt is relative to the camera, so the camera's yaw turns it into a
        // direction in the world, with the tilt's y as z.
        const engine::Vec3 heading =
            engine::Yaw(engine::Camera::Main()->GetNode().Euler().y) * engine::Vec3(tilt.x, 0, tilt.y);
        const engine::Vec3 from = hero->Position();
        EXPECT_FALSE(engine::Navigation::Raycast(from, from + Normalized(heading) * 0.5F))
            << "the stick points at (" << heading.x << ", " << heading.z << ") from (" << from.x << ", " << from.z
            << "), into the wall";
    }});
    EXPECT_EQ(FailureOf(script), "");
}

TEST_F(PlaytestTest, APressOnTheContextButtonThatAPanelTakesIsMadeAgain)
{
    // The playground's Earn stands for the context button, and its popup for a busy panel that comes up over it on
    // the very frame that the thumb comes down, and goes a moment later.
    constexpr int kPanelFrames = 10;
    // Shared, because the click listener and the last line's check both outlive the action that
    // sets them up.
    auto clicks = std::make_shared<int>(0);
    std::vector<Line> script = Script("start\nwait 2 frames");
    script.push_back({.action = [clicks](Playtest& test) {
        // Together with the button's new name this gives the path InteractButton/Button, so that
        // the `take` below presses Earn.
        Selector("Screen").FindAll().front()->SetName("InteractButton");
        const Ref<Node> button = Selector("Earn").FindAll().front();
        button->SetName("Button");
        button->Get<engine::Button>().OnClick.Add([clicks] { ++*clicks; });
        // The popup is switched off at this point, so the search must cover inactive nodes too.
        const Ref<Node> panel = Selector("Popup").FindAll(engine::Search::All).front();
        panel->SetActive(true); // Laid out once, as a panel that has shown before.
        test.RunFrames();
        panel->SetActive(false);
        // Negative while no press has come, then the number of frames since the panel came up. It
        // never turns negative again, so a second press does not bring the panel back.
        auto shownFor = std::make_shared<int>(-1);
        engine::Runtime::Current().Schedule(engine::Phase::Services, [panel, shownFor] {
            const bool pressed = std::ranges::any_of(engine::Input::Events(), [](const engine::InputEvent& event) {
                return event.kind == engine::InputEvent::Kind::PointerDown && event.id == 0;
            });
            if (*shownFor < 0 && pressed) {
                *shownFor = 0;
                // Comes up over the button in the frame of the press, so the panel and not the
                // button receives it.
                panel->SetActive(true);
            } else if (*shownFor >= 0 && ++*shownFor == kPanelFrames) {
                panel->SetActive(false);
            }
        });
        const Ref<Node> hero = Pilot::FindHero();
        // One metre from the flag, so that the hero has hardly any way to walk before the press.
        hero->Get<engine::NavAgent>().Warp(Selector("Flag").FindAll().front()->Position() + engine::Vec3(1, 0, 0));
        test.RunFrames();
    }});
    const std::vector<Line> take = Script("take Flag by the context button within 10");
    script.insert(script.end(), take.begin(), take.end());
    // One click exactly: the press that the panel took does not count, and the repeated one is not
    // made twice.
    script.push_back({.action = [clicks](Playtest& /*test*/) { EXPECT_EQ(*clicks, 1); }});
    EXPECT_EQ(FailureOf(script), "");
}

TEST_F(PlaytestTest, EveryPhraseIsDocumented)
{
    // If the page cannot be read, the text is empty and every phrase below is reported.
    std::ifstream file(Root() / "docs/playtests.md");
    const std::string page(std::istreambuf_iterator<char>(file), {});
    const auto expectListed = [&page](const auto& phrases) {
        for (const auto& phrase : phrases) {
            // The pattern must stand between backquotes exactly as the parser has it, so rewording
            // a phrase means changing the page as well.
            EXPECT_NE(page.find(fmt::format("`{}`", phrase.pattern.Text())), std::string::npos)
                << phrase.pattern.Text();
        }
    };
    expectListed(WholeVocabulary().steps);
    expectListed(WholeVocabulary().conditions);
}

} // namespace
} // namespace playtest
