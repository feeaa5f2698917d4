/*
 * Exercises behaviors attached to animator states: what they do while the state plays, at a set
 * point of its clip, and when it is left. Enemy tests use Playing to put one behavior on a looping
 * state named Move, let time run, then use Enter to leave or revisit it. Clicks and ended swings
 * are counted by listeners that the fixture adds on the hero, so a test compares counts,
 * positions, facing or agent settings. The last test drives the hero's own attacks instead.
 */
#include "engine/audio/audio.h"
#include "game/combat/characters/hero_conditional_buff.h"
#include "game/combat/effects/nt_event_base.h"
#include "tests/game/combat/ai/enemies_test.h"

namespace {

using namespace engine;
using ProjectVQ::NormalizeEvent::NTEventBase;

class StateBehaviorsTest : public tests::EnemiesTest {
protected:
    StateBehaviorsTest()
    {
        // The comparison adds 0 or 1, so sounds whose path does not end in "Click" leave the count
        // alone.
        Audio::Started().Add(*m_hero, [this](const std::string& path, Vec2) { m_clicks += path.ends_with("Click"); });
        NTEventBase::OnEventStateEnded->Add(*m_hero, [this] { ++m_swingsEnded; });
    }

    /// An enemy that is entering a looping state of one second.
    Enemy& Playing(std::string_view behavior, const Vec3& position = {3, 0, 0})
    {
        return Running("PlayAnimatorState: Move", position,
                       fmt::format("Move: {{clip: {{length: 1, loop: true}}, behaviors: [{}]}}", behavior));
    }

    static void Enter(const Enemy& enemy, const char* state)
    {
        // The frame after Play lets the state being left and the one being entered do their work
        // before the caller checks.
        enemy.animator->Play(state);
        RunFrames();
    }

    int m_clicks = 0;
    int m_swingsEnded = 0;
};

TEST_F(StateBehaviorsTest, AStepFiresOnceAVisitAndOnlyAfterItsTime)
{
    // The clip lasts one second, so 0.5 falls half a second in, and leaving after 0.4 comes too
    // early for the click. The swing is reported as ended all the same.
    const Enemy& enemy = Playing("NomalizeTimeEvent: {normalizedTime: 0.5, animEventObjName: Cue}");
    RunSeconds(0.4F);
    Enter(enemy, "Default");
    EXPECT_EQ(m_clicks, 0);
    EXPECT_EQ(m_swingsEnded, 1);

    for (const int visits : {1, 2}) {
        Enter(enemy, "Move");
        // Two seconds are two loops, yet the count grows by one for each visit.
        RunSeconds(2);
        Enter(enemy, "Default");
        EXPECT_EQ(m_clicks, visits);
    }
}

TEST_F(StateBehaviorsTest, AChannelledSoundPlaysInEveryLoopAndEndsNoSwing)
{
    const Enemy& enemy =
        Playing(R"(NTEventPlaySound: {EventReference: "event:/UI/Click", channel: true, normalizedTime: 0.5})");
    RunSeconds(0.2F);
    Enter(enemy, "Default"); // Before there is a sound to stop.
    Enter(enemy, "Move");
    // Three loops pass the halfway point at 0.5, 1.5 and 2.5 seconds, which gives three clicks.
    RunSeconds(3);
    Enter(enemy, "Default");
    EXPECT_EQ(m_clicks, 3);
    EXPECT_EQ(m_swingsEnded, 0);
}

TEST_F(StateBehaviorsTest, ADashStopsAtWallsAndAlwaysGivesTurningBack)
{
    const Enemy& enemy = Playing("NTEventDash: {dashSpeed: 10, dashDistance: 6}");
    const float turning = enemy.agent->AngularSpeed();
    RunSeconds(1);
    EXPECT_TRUE(enemy.characterBool->isDashing);
    EXPECT_EQ(enemy.agent->AngularSpeed(), 0);
    // Unhindered, 6 units would end at z = 6. Stopping near 4 shows the wall at work, and the one
    // second is longer than the 0.6 the dash needs.
    EXPECT_THAT(enemy.Position(), tests::IsNear(Vec3(3, 0, 4), 0.3F));

    // Leaving the state has to restore the turning speed even when the agent is off by then.
    enemy.agent->SetEnabled(false);
    Enter(enemy, "Default");
    EXPECT_FALSE(enemy.characterBool->isDashing);
    EXPECT_EQ(enemy.agent->AngularSpeed(), turning);
    EXPECT_EQ(m_swingsEnded, 1);
}

TEST_F(StateBehaviorsTest, TurningIsGradualUntilTheStateIsLeft)
{
    const Enemy& enemy = Playing("NTEvent_RotateToTarget: {rotSpeed: 1}");
    RunSeconds(0.5F);
    // rotSpeed is in radians per second: half a second at 1 gives 0.5 radians, about 28.6 degrees.
    // Leaving the state then completes the turn towards the hero.
    EXPECT_NEAR(Angle(enemy.GetNode().Forward(), kForward), glm::degrees(0.5F), 4);
    Enter(enemy, "Default");
    EXPECT_THAT(enemy.GetNode().Forward(), tests::IsNear(-kRight, 0.01F));
}

TEST_F(StateBehaviorsTest, WithoutAnybodyToActOnNothingMoves)
{
    const Vec3 outOfRange(15, 0, 0);
    const Enemy& dancer = Playing("NTEvent_DanceAroundPlayer: {moveSpeed: 5}", outOfRange);
    const Enemy& turner = Playing("NTEvent_RotateToTarget: {actionCharacter: true}");
    RunSeconds(0.5F);
    Enter(turner, "Default");
    EXPECT_THAT(dancer.Position(), tests::IsNear(outOfRange, 0.1F));
    EXPECT_THAT(turner.GetNode().Forward(), tests::IsNear(kForward));
}

TEST_F(StateBehaviorsTest, ASpinTurnsTheBodyOnlyInItsPartOfTheClip)
{
    std::vector<float> turns;
    for (const char* direction : {"clockwise", "antiClockwise"}) {
        const Enemy& spinner = Playing(
            fmt::format("AnimStateBehavior_Rotate: {{direction: {}, minRotSpeed: 90, maxRotSpeed: 90}}", direction));
        const Vec3 before = spinner.GetNode().Forward();
        RunSeconds(1.5F); // Past its window, which the second loop does not open again.
        turns.push_back(SignedAngle(before, spinner.GetNode().Forward(), kUp));
    }
    // 90 degrees per second for 0.2 seconds makes 18 degrees.
    EXPECT_NEAR(std::abs(turns[0]), 18, 3.5F); // A fifth of a second, give or take a frame.
    EXPECT_NEAR(turns[0], -turns[1], 0.5F);
}

TEST_F(StateBehaviorsTest, OthersPassThroughAFighterOnlyWhileItsStateLasts)
{
    const Enemy& enemy = Playing("NTEvent_DisableAgentCollision");
    const float radius = enemy.agent->Radius();
    RunFrames(2);
    EXPECT_FLOAT_EQ(enemy.agent->Radius(), 0.01F);
    // The second visit matters: a behavior that took the shrunken 0.01 for the original radius
    // would give back the wrong one.
    for (int visit = 0; visit < 2; ++visit) {
        Enter(enemy, "Default");
        EXPECT_FLOAT_EQ(enemy.agent->Radius(), radius);
        Enter(enemy, "Move");
    }
}

TEST_F(StateBehaviorsTest, FrenzyStacksUpToTen)
{
    Build("HeroConditionalBuff: {}");
    Build("extends: ui/hud/buff_bar");
    m_hero->combatUnit->AddTempStats(Const::Frenzy, 5);
    // Twelve attacks are two more than the limit, so a total of exactly 10 shows that the stack is
    // capped.
    for (int attack = 0; attack < 12; ++attack) {
        m_hero->animator->Play("Slash", 0, 0.5F);
        RunFrames();
        m_hero->animator->Play("Default");
        RunFrames();
    }
    EXPECT_EQ(Stat(*m_hero, Const::FrenzyStack).Value(), 10);
}

} // namespace
