/*
 * Runs agents through the hall frame by frame and checks where they end up, how fast they get
 * there and what interrupts them. Most walks go from the south side of the wall to the north side,
 * which forces them through the doorway. The tests also move nodes directly, disable agents,
 * rebuild the mesh and close the door during a walk, and let agents meet and crowd each other.
 */
#include "tests/engine/navigation/hall_test.h"

namespace tests {
namespace {

using namespace engine;

const Vec3 kSouth{0, 0, -5};
const Vec3 kNorth{0, 0, 5};

class NavAgentTest : public HallTest {
protected:
    static NavAgent& AgentAt(const Vec3& position)
    {
        Node& node = Node::Create("Walker");
        node.SetPosition(position);
        return node.Add<NavAgent>();
    }

    static Vec3 At(const NavAgent& agent) { return agent.GetNode().Position(); }

    // Runs frames until the agent has no path left. An agent that never arrives fails the
    // expectation here, and its position is returned all the same.
    static Vec3 WhereItStops(const NavAgent& agent)
    {
        EXPECT_TRUE(RunUntil([&agent] { return !agent.HasPath(); }));
        return At(agent);
    }
};

TEST_F(NavAgentTest, WalksAroundWallsAtItsSpeedAndFacesItsWay)
{
    // Starts 1 m above the ground, so the agent has to find the mesh below it.
    NavAgent& agent = AgentAt(kSouth + kUp);
    agent.SetSpeed(5);
    const float length = agent.PathLengthTo(kNorth).value();
    ASSERT_TRUE(agent.SetDestination(kNorth));
    EXPECT_THAT(agent.PathEnd(), IsNear(kNorth));

    RunSeconds(1);
    EXPECT_NEAR(Length(agent.Velocity()), 5, 0.01F);
    EXPECT_LT(Angle(agent.GetNode().Forward(), agent.Velocity()), 1);
    EXPECT_THAT(WhereItStops(agent), IsNear(kNorth, 0.02F));
    // The clock covers the whole walk, including the second that was run above, so it should read
    // length / speed.
    EXPECT_NEAR(Time::Now(), length / 5, 0.2F);
    EXPECT_EQ(agent.Velocity(), Vec3());
}

TEST_F(NavAgentTest, StopsJustInsideItsStoppingDistanceAtAnySpeed)
{
    NavAgent& agent = AgentAt({});
    for (const float speed : {1.0F, 6.0F, 40.0F}) {
        for (const float distance : {0.1F, 2.0F}) {
            agent.Warp(kSouth);
            agent.SetSpeed(speed);
            agent.SetStoppingDistance(distance);
            agent.SetPath(Navigation::FindPath(kSouth, kNorth));
            // The agent must stop between 0.01 and 0.09 m inside the distance: for 2 m that is
            // 1.91 to 1.99 m from the goal. At speed 40 this fails if a whole frame's step is
            // taken past the stopping point.
            EXPECT_NEAR(Distance(WhereItStops(agent), kNorth), distance - 0.05F, 0.04F) << "speed " << speed;
        }
    }
}

TEST_F(NavAgentTest, WalksExactlyAlongTheSeamsBetweenTiles)
{
    NavAgent& agent = AgentAt({});
    // The first four walks keep to one line of x or z; the last two cross the wall through the
    // doorway in opposite directions. The speeds vary the step length, so frames end at different
    // points along the seams.
    const std::pair<Vec3, Vec3> walks[] = {{{-18, 0, 12}, {18, 0, 12}}, {{18, 0, -12}, {-18, 0, -12}},
                                           {{-12, 0, 3}, {-12, 0, 18}}, {{0, 0, -3}, {0, 0, -18}},
                                           {{10, 0, -5}, {-18, 0, 12}}, {{10, 0, 5}, {-12, 0, -18}}};
    for (const auto& [from, to] : walks) {
        for (const float speed : {4.3F, 9.1F, 14.5F}) {
            agent.Warp(from);
            agent.SetSpeed(speed);
            agent.SetDestination(to);
            ASSERT_THAT(WhereItStops(agent), IsNear(to, 0.02F)) << "speed " << speed;
        }
    }
}

TEST_F(NavAgentTest, StopHoldsUntilTheNextDestination)
{
    NavAgent& agent = AgentAt(kSouth);
    agent.SetDestination(kNorth);
    agent.Stop();
    RunFrames(5);
    EXPECT_THAT(At(agent), IsNear(kSouth));
    agent.SetDestination(kNorth);
    EXPECT_THAT(WhereItStops(agent), IsNear(kNorth, 0.02F));
}

TEST_F(NavAgentTest, ChasesAGoalThatMovesEveryFrame)
{
    NavAgent& agent = AgentAt(kSouth);
    agent.SetSpeed(6);
    Vec3 goal;
    for (int frame = 0; frame < 300; ++frame) {
        // The goal circles (0, 0, 10) at a radius of 6 m, one degree per frame. Setting a new
        // destination each frame must not hold the agent back.
        goal = Vec3(0, 0, 10) + Yaw(static_cast<float>(frame)) * kForward * 6.0F;
        agent.SetDestination(goal);
        RunFrames();
    }
    EXPECT_THAT(At(agent), IsNear(goal, 0.05F));
}

TEST_F(NavAgentTest, MovesSlideAlongWallsButJumpsPassThem)
{
    NavAgent& agent = AgentAt({0, 0, -2});
    agent.Move({1, 0, 5});
    // The wall's face is at z = -0.5 and the mesh ends 0.5 m before it. The move is cut off at z =
    // -1 but keeps its full sideways part.
    EXPECT_THAT(At(agent), IsNear(Vec3(1, 0, -1)));

    // Small moves of the node itself are held to the mesh as well: ten steps of 0.1 take x from 1
    // to 2 while z stays at -1.
    for (int frame = 0; frame < 10; ++frame) {
        agent.GetNode().Move({0.1F, 0, 0.4F});
        RunFrames();
    }
    EXPECT_THAT(At(agent), IsNear(Vec3(2, 0, -1)));

    // A long move of the node counts as a jump, and the agent goes on from the far side of the
    // wall.
    agent.GetNode().SetPosition(kNorth);
    RunFrames();
    EXPECT_THAT(At(agent), IsNear(kNorth));

    agent.GetNode().SetPosition({100, 0, 0});
    EXPECT_FALSE(agent.IsOnMesh());
    EXPECT_FALSE(agent.SetDestination(kSouth));
    agent.Warp(kSouth);
    EXPECT_TRUE(agent.IsOnMesh());
}

TEST_F(NavAgentTest, WhileDisabledItLeavesTheNodeAloneAndThenGoesOnFromThere)
{
    NavAgent& agent = AgentAt(kSouth);
    agent.SetDestination(kNorth);
    const Vec3 underground(5, -2, 8);
    agent.SetEnabled(false);
    agent.GetNode().SetPosition(underground);
    // A disabled agent refuses the new goal and keeps the old one, which is why it still walks to
    // kNorth at the end.
    EXPECT_FALSE(agent.SetDestination(kSouth));
    agent.Move(kRight);
    RunFrames(5);
    EXPECT_EQ(At(agent), underground);
    EXPECT_FALSE(agent.PathLengthTo(kNorth));

    agent.SetEnabled(true);
    RunFrames();
    // The node was left 2 m below the floor, and enabling brings it back up to the mesh near the
    // same x and z.
    EXPECT_THAT(At(agent), IsNear(Flat(underground), 0.2F));
    EXPECT_THAT(WhereItStops(agent), IsNear(kNorth, 0.02F));
}

TEST_F(NavAgentTest, CarriesOnAcrossARebuildUnlessItWasDisabled)
{
    NavAgent& walking = AgentAt(kSouth);
    NavAgent& paused = AgentAt({-5, 0, -5});
    walking.SetDestination(kNorth);
    paused.SetDestination(kNorth);
    paused.SetEnabled(false);
    // Two frames pass without any mesh. The enabled agent keeps its goal through that gap, while
    // the one disabled during the rebuild has lost its path.
    Surface().RemoveMesh();
    RunFrames(2);
    Surface().Build();
    paused.SetEnabled(true);
    EXPECT_FALSE(paused.HasPath());
    EXPECT_THAT(WhereItStops(walking), IsNear(kNorth, 0.02F));
}

TEST_F(NavAgentTest, DoorThatClosesOrOpensChangesAWalkUnderWay)
{
    NavAgent& agent = AgentAt(kSouth);
    agent.SetDestination(kNorth);
    Door().SetEnabled(true);
    // The path was found while the door was open. Closing it must end the walk on the south side.
    EXPECT_LT(WhereItStops(agent).z, 0);

    // Starts farther back, so that the agent is still on its way to the closed door when it opens.
    agent.Warp({0, 0, -15});
    agent.SetDestination(kNorth);
    RunFrames(5);
    Door().SetEnabled(false);
    EXPECT_THAT(WhereItStops(agent), IsNear(kNorth, 0.02F));
}

TEST_F(NavAgentTest, TwoWhoMeetHeadOnPassEachOther)
{
    NavAgent& east = AgentAt({-5, 0, 10});
    NavAgent& west = AgentAt({5, 0, 10});
    east.SetDestination(At(west));
    west.SetDestination(At(east));
    for (int frame = 0; frame < 110; ++frame) {
        RunFrames();
        // Checked after each frame, because overlapping for a moment in the middle would not show
        // in the final positions.
        ASSERT_GT(Distance(At(east), At(west)), 0.7F);
    }
    EXPECT_THAT(At(east), IsNear(Vec3(5, 0, 10), 0.02F));
    EXPECT_THAT(At(west), IsNear(Vec3(-5, 0, 10), 0.02F));
}

TEST_F(NavAgentTest, PriorityZeroYieldsToNobody)
{
    NavAgent& dasher = AgentAt({-5, 0, 10});
    // Stands 0.1 m to the side of the dasher's line, so it has a clear side to give way to. It
    // must move out of the way while the dasher keeps its line and arrives on time.
    const NavAgent& bystander = AgentAt({0, 0, 10.1F});
    dasher.SetAvoidancePriority(0);
    dasher.SetSpeed(10);
    dasher.SetDestination({5, 0, 10});
    RunSeconds(1);
    EXPECT_THAT(At(dasher), IsNear(Vec3(5, 0, 10)));
    EXPECT_GT(At(bystander).z, 10.4F);
}

TEST_F(NavAgentTest, CrowdGetsThroughADoorwayAndGathersWithoutPilingUp)
{
    const NavAgent& hero = AgentAt({0, 0, 10});
    std::vector<NavAgent*> crowd;
    for (int i = 0; i < 60; ++i) {
        // All sixty start on the same point, so they have to be pushed apart without any direction
        // between them to go by.
        crowd.push_back(&AgentAt(kSouth));
        crowd.back()->SetStoppingDistance(1.2F);
    }
    for (int frame = 0; frame < 600; ++frame) {
        for (NavAgent* agent : crowd) {
            // The crowd may nudge the hero by up to a meter, so the goal is renewed each frame.
            agent->SetDestination(At(hero));
        }
        RunFrames();
    }
    EXPECT_THAT(At(hero), IsNear(Vec3(0, 0, 10), 1.0F));
    for (const NavAgent* agent : crowd) {
        EXPECT_LT(Distance(At(*agent), At(hero)), 5);
        for (const NavAgent* other : crowd) {
            ASSERT_TRUE(agent == other || Distance(At(*agent), At(*other)) > 0.5F);
        }
    }
}

TEST_F(NavAgentTest, AllButStoppedTimeMovesNobody)
{
    NavAgent& agent = AgentAt(kSouth);
    // A second agent on the same spot adds a push apart to the walk. With time almost stopped,
    // neither may move the agent, nor may the tiny step end its path.
    AgentAt(kSouth);
    agent.SetDestination(kNorth);
    Time::SetScale(1e-5F);
    RunFrames(30);
    EXPECT_THAT(At(agent), IsNear(kSouth));
    EXPECT_TRUE(agent.HasPath());
}

} // namespace
} // namespace tests
