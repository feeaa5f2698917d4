/*
 * Checks what combat shows the player: floating numbers and status texts, slow motion, the
 * camera's framing and zoom, and log lines. The fixture takes the manager and the camera rig from
 * their static instances, so both must exist by the time its members are initialised. Tests ask
 * for feedback on a foe's node, let time run and then look at what is on show.
 */
#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/device/screen.h"
#include "game/combat/feedback/camera_controller.h"
#include "game/combat/feedback/combat_feedback_manager.h"
#include "game/combat/feedback/combat_logger.h"
#include "tests/game/combat/arena_test.h"

namespace {

using namespace engine;
using ProjectVQ::VQDamagerNumber;
using testing::ElementsAre;

class Feedback : public tests::ArenaTest {
protected:
    CombatFeedbackManager& feedback = *CombatFeedbackManager::Instance;
    CameraController& rig = *CameraController::instance;
    Character& foe = Foe();
};

TEST_F(Feedback, ANumberLastsASecondAndIsReusedInItsOwnColour)
{
    feedback.CreateStatusEffectText(foe.GetNode(), kBlack, "Might");
    // 12.9 is shown as "12": the fraction is cut, not rounded.
    feedback.CreateNumber(12.9F, {}, foe.GetNode(), false);
    EXPECT_THAT(ShownNumbers(), ElementsAre("Might", "12"));
    const auto copies = Scenes::FindAll<VQDamagerNumber>();

    RunSeconds(1.1F);
    feedback.CreateNumber(7, {}, foe.GetNode(), false);
    EXPECT_THAT(Scenes::FindAll<VQDamagerNumber>(), ElementsAre(copies[0]));
    // The reused copy last showed a black text, so its colour has to be set anew to match the
    // other copy, which showed a plain number.
    EXPECT_EQ(copies[0]->GetColor(), copies[1]->GetColor());
}

TEST_F(Feedback, NumbersOfOneMomentOverACrowdCanEachBeRead)
{
    std::vector<Character*> crowd{&foe};
    for (const float x : {0.1F, -0.1F, 0.2F}) {
        crowd.push_back(&Foe({x, 0, 3.1F}));
    }
    for (Character* hit : crowd) {
        feedback.CreateNumber(128, {}, hit->GetNode(), false);
        feedback.CreateNumber(64, {}, hit->GetNode(), true);
    }
    feedback.CreateStatusEffectText(foe.GetNode(), kBlack, "Might");

    const auto numbers = Scenes::FindAll<VQDamagerNumber>();
    // Four foes with two numbers each, and one status text.
    ASSERT_EQ(numbers.size(), 9);
    // Plain and critical numbers rise alike, so they stay apart while they can be read.
    for (int look = 0; look < 10; ++look) {
        for (size_t i = 0; i < numbers.size(); ++i) {
            for (size_t j = i + 1; j < numbers.size(); ++j) {
                EXPECT_TRUE(numbers[i]->Footprint(look > 0).Intersection(numbers[j]->Footprint(look > 0)).IsEmpty())
                    << i << " and " << j << " at look " << look;
            }
        }
        RunSeconds(0.05F);
    }

    // One that comes a moment later keeps clear of where the first has risen to by then.
    RunSeconds(0.6F);
    // The looks above took 0.5 seconds and this wait 0.6, so the first nine have gone and only the
    // new pair is found.
    feedback.CreateNumber(5555, {}, foe.GetNode(), false);
    RunSeconds(0.1F);
    feedback.CreateNumber(6666, {}, foe.GetNode(), false);
    const auto pair = Scenes::FindAll<VQDamagerNumber>();
    ASSERT_THAT(ShownNumbers(), ElementsAre("5555", "6666"));
    for (int look = 0; look < 10; ++look) {
        RunSeconds(0.05F);
        EXPECT_TRUE(pair[0]->Footprint(true).Intersection(pair[1]->Footprint(true)).IsEmpty()) << look;
    }

    // Numbers that have gone do not push a later one up.
    RunSeconds(1.1F);
    feedback.CreateNumber(7, {}, foe.GetNode(), false);
    const Vec2 offset(
        Scenes::FindAll<VQDamagerNumber>()[0]->GetNode().FindInChildren<Text>()->GetNode().LocalPosition());
    EXPECT_LE(glm::abs(offset.y), 50);
}

TEST_F(Feedback, AHiddenHealthBarHidesDamageButNotHealing)
{
    foe.SetClonedHPBar(false);
    feedback.CreateNumber(1, {}, foe.GetNode(), true);
    feedback.HeroHurtNumber(2, {}, foe.GetNode(), false);
    feedback.CreateHealNumber(3, {}, foe.GetNode());
    EXPECT_THAT(ShownNumbers(), ElementsAre("3"));
}

TEST_F(Feedback, SlowMotionLastsASecondOfGameTime)
{
    feedback.SlowTime();
    // One second of game time at a scale of 0.4 takes 1 / 0.4 = 2.5 seconds to run, so 2.3 is
    // still slow and 2.7 is not.
    RunSeconds(2.3F);
    EXPECT_EQ(Time::Scale(), 0.4F);
    RunSeconds(0.4F);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Feedback, EveryScreenShowsElevenMetresAcross)
{
    rig.SetToFollow(foe.GetNode());
    for (const Vec2& size : {Vec2(1080, 2340), Vec2(1536, 2048)}) {
        Screen::SetSize(size);
        rig.SetCameraDistance();
        RunSeconds(1);
        // 5.5 metres to the right is half of eleven, which puts the point on the right edge, at
        // viewport x = 1.
        EXPECT_NEAR(rig.cam->WorldToViewport(foe.Position() + kRight * 5.5F).x, 1, 0.03F);
    }
}

TEST_F(Feedback, ASecondZoomRestartsTheDelay)
{
    rig.ZoomOut();
    RunSeconds(1);
    rig.ZoomOut();
    RunSeconds(1);
    // Two seconds after the first zoom its delay would be over, since 1.4 seconds suffice after
    // the second one.
    EXPECT_NE(rig.cameraBrain->LiveCamera(), rig.topDownCam);
    RunSeconds(0.4F);
    EXPECT_EQ(rig.cameraBrain->LiveCamera(), rig.topDownCam);
}

TEST(CombatLog, FillsItsFormat)
{
    using namespace ProjectVQ::CombatLogger;
    EXPECT_EQ((CombatLog{LogType::GainExp, {"30"}}.GetString()), "[GainExp] gain 30");
    // A type without a name and an empty argument list still give a line.
    EXPECT_EQ((CombatLog{static_cast<LogType>(7), {}}.GetString()), "[Unknow]");
}

} // namespace
