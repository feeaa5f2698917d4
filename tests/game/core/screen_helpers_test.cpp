/*
 * Places widgets over a world target, plays click animations and runs the screen fade, reading
 * positions, scales and alpha at chosen moments. The nodes come from small inline scenes, except
 * for the fade, which uses the shipped overlay.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect.h"
#include "game/core/framework.h"
#include "game/core/ui/general_transition_ui.h"
#include "game/core/ui/track_character_ui_base.h"
#include "tests/support/world_test.h"

namespace {

using namespace engine;
using Pellorin::GameCore::UI::TrackCharacterUIBase;
using tests::IsNear;

class ScreenHelpers : public tests::WorldTest {};

TEST_F(ScreenHelpers, ATrackingWidgetStandsOverItsTargetInItsFrame)
{
    // The camera shows y from -5 to 5. The target at -6 plus the offset of 1 lies exactly on the
    // lower edge, which is -500 in a frame 1000 high and -100 in one 200 high.
    Node& scene = Build(R"(
children:
  Eye: {position: [0, 0, -10], Camera: {main: true, orthographic: true, orthographicSize: 5}}
  Target: {position: [0, -6, 0]}
  Wide: {Rect: {size: [400, 1000]}}
  Small: {Rect: {size: [100, 200]}}
  Bar: {TrackCharacterUIBase: {target: Target, offset: [0, 1, 0]}}
  Tag: {TrackCharacterUIBase: {target: Target, offset: [0, 1, 0], targetRoot: Small}}
)");
    const auto placeOf = [&scene](const char* name) { return scene.FindChild(name)->LocalPosition(); };
    RunFrames(2);
    EXPECT_THAT(placeOf("Tag"), IsNear(Vec3(0))) << "start-up has not set the canvas yet";

    // Bar has no targetRoot and is placed in this canvas. Tag has its own frame, but also stays
    // put until the canvas is set.
    TrackCharacterUIBase::UIMainCanvas = scene.FindChild("Wide")->Get<Rect>();
    RunFrames(2);
    EXPECT_THAT(placeOf("Bar"), IsNear(Vec3(0, -500, 0)));
    EXPECT_THAT(placeOf("Tag"), IsNear(Vec3(0, -100, 0)));

    scene.FindChild("Target")->DestroyNow();
    RunFrames(2);
    // A widget whose target is gone keeps its last place.
    EXPECT_THAT(placeOf("Bar"), IsNear(Vec3(0, -500, 0)));
}

TEST_F(ScreenHelpers, ClickAnimationsPlayInModalViewsAndEndAtRest)
{
    Node& swell = Build("{Image: {}, Button: {}, UiAnimation: {animationUI: {UiScaleAnimation: {}}}}");
    Node& tilt =
        Build("{Image: {}, Button: {}, UiAnimation: {animationUI: {TurnRotateAnimationUI: {}}, duration: 0.4}}");
    Time::SetScale(kModalTimeScale);
    swell.Get<Button>().Click();
    tilt.Get<Button>().Click();

    RunSeconds(0.2F);
    EXPECT_NEAR(swell.LocalScale().x, 1.2F, 0.02F);
    // Half of the 0.4 seconds has passed, so the turn is at its widest: 330 degrees, which is 30
    // the other way.
    EXPECT_NEAR(tilt.LocalEuler().z, 330, 2);
    RunSeconds(0.3F);
    EXPECT_THAT(swell.LocalScale(), IsNear(Vec3(1)));
    EXPECT_THAT(tilt.LocalEuler(), IsNear(Vec3(0)));
}

TEST_F(ScreenHelpers, TheFadeIsBlackBeforeAFloorIsSwapped)
{
    MountShippedContent();
    const Ref<Image> curtain = Build("extends: ui/overlay/fade").FindInChildren<Image>();
    ProjectVQ::UI::GeneralTransitionUI::Instance->FadeIn();
    RunSeconds(0.35F);
    // Compared exactly, since even a slightly transparent curtain would let the swap show through.
    EXPECT_EQ(curtain->Alpha(), 1);
    ProjectVQ::UI::GeneralTransitionUI::Instance->FadeOut();
    RunSeconds(0.6F);
    EXPECT_EQ(curtain->Alpha(), 0);
}

} // namespace
