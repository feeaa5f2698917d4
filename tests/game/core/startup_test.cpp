/*
 * Runs the game's real start against the test services and checks how it ends when requests fail,
 * an account is blocked or a table is malformed. Version checks, the maintenance text and default
 * names are tested by direct calls without a start. The remaining tests start the game first and
 * then change the name, switch the mode or open the feedback mail.
 */
#include "engine/device/build_settings.h"
#include "engine/device/device.h"
#include "engine/device/url.h"
#include "engine/ui/controls/text_input.h"
#include "game/account/stored_sign_in.h"
#include "game/cloudsave/cloud_save.h"
#include "game/core/framework.h"
#include "game/core/startup/game_starter.h"
#include "game/core/ui/general_loading_screen.h"
#include "game/ui/name/name_change_view.h"
#include "game/ui/settings/game_review_view.h"
#include "tests/services_support/services_test.h"

#include <set>

namespace {

using namespace engine;
using ProjectVQ::GameMananger;
using ProjectVQ::GameStarter;
using ProjectVQ::UI::GeneralLoadingScreen;
using services::RequestKind;

class Startup : public tests::ServicesTest {
protected:
    /// Runs the real first scene, and answers whether its overlay went away.
    static bool StartGame()
    {
        Scenes::Open("Main");
        RunFrames();
        // Gives false when the loading overlay is still up at the limit of 10, which is how the
        // tests below recognise a start that got stuck.
        const bool started = RunUntil([] { return !GeneralLoadingScreen::Instance->root->IsActive(); }, 10);
        RunSeconds(0.5F);
        return started;
    }
};

TEST_F(Startup, OnlyMajorAndMinorCountAndAsNumbers)
{
    // 1.10 beats 1.9 because 10 is greater than 9 as a number, though not as text. In 2.5 against
    // 3.1 the major part decides before the minor one is looked at. A version that can't be read,
    // on either side, counts as up to date, so it locks nobody out.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.10", "1.9", true},    {"1.9", "1.10", false}, {"2.5", "3.1", false}, {"3.0", "2.9", true},
        {"1.2.5", "1.2.9", true}, {"1.0", "", true},      {"1.0", "7", true},    {"beta.1", "9.0", true}};
    for (const auto& [app, server, upToDate] : cases) {
        BuildSettings::Override("appVersion", app);
        EXPECT_EQ(GameStarter::IsGameUpdate2Date(server), upToDate) << app << " against " << server;
    }
}

TEST_F(Startup, TheMaintenanceEstimateRoundsDownAndNeedsTheServersTime)
{
    // 3959 seconds are 1 hour, 5 minutes and 59 seconds, and the seconds are dropped. Hours are
    // not split into days, an end in the past gives zero instead of a negative time, and a server
    // time of -1 gives no text.
    EXPECT_EQ(ProjectVQ::MaintenanceEstimate(1000 + 3959, 1000), "Estimate time: 1h 5m");
    EXPECT_EQ(ProjectVQ::MaintenanceEstimate(1000 + 30 * 3600, 1000), "Estimate time: 30h 0m");
    EXPECT_EQ(ProjectVQ::MaintenanceEstimate(1059, 1000), "Estimate time: 0h 0m");
    EXPECT_EQ(ProjectVQ::MaintenanceEstimate(0, 1000), "Estimate time: 0h 0m");
    EXPECT_EQ(ProjectVQ::MaintenanceEstimate(1000, -1), "");
}

TEST_F(Startup, EveryDefaultNamePassesTheFilterOrAFirstStartWouldHang)
{
    std::set<std::string> names;
    // With 20 equally likely names, the chance that 400 draws miss one of them is about 1 in 40
    // million, so the count below is stable.
    for (int draw = 0; draw < 400; ++draw) {
        names.insert(NameChangeView::GetRandomName());
    }
    EXPECT_EQ(names.size(), 20U);
    // The filter judges some words by the device's language, so the names have to pass under both.
    for (const char* language : {"en", "pt"}) {
        Device::CurrentFacts().language = language;
        EXPECT_THAT(names, testing::Each(testing::Truly(NameChangeView::CheckSwearList))) << language;
    }
}

TEST_F(Startup, AFirstStartWithoutTheServiceIsMadeGoodByTheNext)
{
    // All attempts to create a user fail, not just the first, so retrying can't rescue this start.
    Services().Requests().Fail({.kind = RequestKind::CreateUser, .count = services::RequestFilter::kAll});
    EXPECT_FALSE(StartGame());

    // This guest is created, but never gets as far as a record.
    Restart();
    Services().Requests().Fail({.kind = RequestKind::SignIn});
    EXPECT_FALSE(StartGame());

    Restart();
    ASSERT_TRUE(StartGame());
    // The guest left over from the second start is signed in again instead of a new one being
    // created. Its missing record is then made from scratch.
    EXPECT_EQ(CountRequests({.kind = RequestKind::CreateUser}), 0);
    EXPECT_TRUE(TookError("everything was null"));
    EXPECT_TRUE(Logged("can't find data in db, create new save"));
    EXPECT_EQ(Saved("Name"), Json(Record().GetName()));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Startup, ABlockedAccountGetsNoFurtherAndCannotSignInAgain)
{
    const services::User user = SignUp();
    // The stored sign-in and the block entry must both be in place before the start, which reads
    // them on its way.
    StoredSignIn{user.email, kPassword}.Save();
    Services().Seed("GameData/BlockUser/" + user.id, DBModifier::kBlocked);

    EXPECT_FALSE(StartGame());
    EXPECT_TRUE(Logged("HintView_BlockUser"));
    RunSeconds(10);
    EXPECT_TRUE(GeneralLoadingScreen::Instance->blockedAccountRoot->IsActive());
    // Asking again directly must neither reach the callback nor send a second sign-in request.
    GameMananger::Instance().InitializePlayer([] { ADD_FAILURE(); });
    RunSeconds(1);
    EXPECT_EQ(CountRequests({.kind = RequestKind::SignIn}), 1);
}

TEST_F(Startup, AMalformedTableEndsTheStartBeforeAnyRequest)
{
    // Puts a broken file in place of the table. The start has to stop while reading tables, hence
    // no request at all.
    Content::AddFile("StaticData/ExpData.json", "[{");
    Scenes::Open("Main");
    RunSeconds(1);
    EXPECT_TRUE(TookError("ExpData"));
    EXPECT_EQ(CountRequests(), 0);
}

TEST_F(Startup, OnlyAnAcceptableNameIsStored)
{
    ASSERT_TRUE(StartGame());
    const std::string firstName = Record().GetName();
    const Ref<NameChangeView> view = GetView<NameChangeView>();
    view->GetNode().SetActive(true);
    const Ref<TextInput> field = view->GetNode().FindInChildren<TextInput>();
    EXPECT_EQ(field->GetText(), firstName);

    // An empty name and one with a filtered word are treated alike: the field is cleared and the
    // stored name stays.
    for (const char* refused : {"", "Sir Merde"}) {
        view->ChangeName(refused);
        RunSeconds(0.5F);
        EXPECT_EQ(field->GetText(), "");
        EXPECT_EQ(Saved("Name"), Json(firstName));
    }

    view->ChangeName("Ñandú O'Hara");
    // The view closes at once, while the save needs a little time to arrive.
    EXPECT_FALSE(view->GetNode().IsActive());
    RunSeconds(0.5F);
    EXPECT_EQ(Saved("Name"), Json("Ñandú O'Hara"));
}

TEST_F(Startup, SwitchingTheModeGivesTheHeroALevelOfItsOwn)
{
    ASSERT_TRUE(StartGame());
    GameMananger& game = GameMananger::Instance();
    Await(game.SwitchMode("Hard"));
    EXPECT_EQ(game.Mode(), "Hard");
    Await(game.SwitchMode("Normal"));
    EXPECT_EQ(game.Mode(), "Normal");
    // Hero 1 appears twice, once for each mode. Going back to Normal reuses the entry it had
    // instead of adding a third.
    EXPECT_THAT(Record().GetAllHeroID(), testing::ElementsAre(1, 1));
}

TEST_F(Startup, TheFeedbackMailKeepsItsLayout)
{
    ASSERT_TRUE(StartGame());
    std::string link;
    UrlOpened().Add([&link](const std::string& url) { link = url; });
    GetView<GameReviewView>()->EnableEmail();
    // Spaces have to be written as %20, because many mail programs show a plus sign in a mailto
    // link literally.
    EXPECT_THAT(link,
                testing::StartsWith("mailto:feedback@torvanel.invalid?subject=Torvanel%20Feedback&body=Enter%20"));
    EXPECT_THAT(link, testing::HasSubstr("%0A%0APlayer%20ID%3A%201%0A%0ADataVer%20%20%3A%201.0%0A%0A_____"));
}

} // namespace
