/*
 * Generates floors from seeds with a small set of YAML props and judges them by the nodes that
 * appear under the root's first child. The fixture registers the props, a flow and a theme, then
 * builds one root with the generator, grid, spawner and nav surface on it. A test picks a seed,
 * builds the floor and reads the props back by name; tests that walk the floor bake the nav mesh
 * after that, since it is made from the spawned props. Further themes are layered over the base
 * theme to change single lists.
 */
#include "engine/layout/layout_generator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/navigation.h"
#include "tests/support/world_test.h"

#include <set>

namespace tests {
namespace {

using namespace engine;
using testing::HasSubstr;

// Raises a prop by a fixed 7, so that a test can read from the height whether the rule was applied
// on top of the offset.
class Lift final : public TransformRule {
public:
    void Adjust(PropPose& pose) const override { pose.position.y += 7; }
};
ENGINE_REGISTER(Lift);

// Records how many props exist at the moment of the callback. It has to sit on the root, because
// it counts the children of its own node's first child.
class CountingListener final : public LayoutListener {
public:
    void OnLayoutBuilt() override { propsSeen = GetNode().Child(0).ChildCount(); }

    int propsSeen = 0;
};

/// Every socket that may hold something solid is filled to the edges of its cell.
class LayoutTest : public WorldTest {
protected:
    LayoutTest()
    {
        // Props have their origin on the floor. The walls' colliders reach from z = -0.5 to 0, so
        // a wall lies wholly behind its origin and its forward side is flush with the cell's edge.
        Content::AddFile("Floor.yaml", "BoxCollider: {size: [2, 1, 2], center: [0, -0.5, 0]}");
        Content::AddFile("Wall.yaml", "BoxCollider: {size: [2, 3, 0.5], center: [0, 1.5, -0.25]}");
        Content::AddFile("LowWall.yaml", "BoxCollider: {size: [2, 0.6, 0.5], center: [0, 0.3, -0.25]}");
        Content::AddFile("Post.yaml", "BoxCollider: {size: [0.6, 3, 0.6], center: [0, 1.5, 0]}");
        Content::AddFile("Block.yaml", "BoxCollider: {size: 2, center: [0, 1, 0]}");
        // The chest has no collider: it blocks the way as an obstacle that cuts a hole into the
        // mesh.
        Content::AddFile("Chest.yaml", "NavObstacle: {size: 2}");
        Content::AddFile("Spawn.yaml", "scale: [2, 3, 1]");
        for (const std::string name : {"Start", "Exit", "Torch"}) {
            Content::AddFile(name + ".yaml", "active: true");
        }
        Content::AddFile("flow.yaml", R"(
            LayoutFlow:
              mainRooms: [3, 5]
              branchRooms: [1, 2]
              roomSize: [5, 9]
              corridorWidth: [1, 3]
              corridorLength: [1, 3]
              markers:
                Spawn: {perRoom: [1, 2]}
                Chest: {rooms: [DeadEnd, Main], total: 2, place: Wall}
        )");
        Content::AddFile("theme.yaml", R"(
            LayoutTheme:
              floors: [!template Floor ]
              walls:
                - !template Wall
                - {prop: !template LowWall, sides: [South]}
              corners: [!template Post ]
              pillars: [!template Post ]
              columns: [!template Block ]
              edgeProps: [!template Block ]
              roomProps: [!template Block ]
              markers:
                Start: [!template Start ]
                Exit: [!template Exit ]
                Spawn: [!template Spawn ]
                Chest: [!template Chest ]
        )");
        // Layout has to stay the first child, because Props, Snapshot and the listener reach the
        // spawned props through Child(0).
        m_root = Build(R"(
            LayoutGenerator: {themes: [theme]}
            LayoutGrid: {flow: flow}
            LayoutSpawner: {itemParent: Layout}
            NavSurface: {highestGround: 0.5}
            children: {Layout: {}}
        )");
    }

    LayoutGenerator& Generator() { return m_root->Get<LayoutGenerator>(); }

    // Replaces the current floor and runs a frame, so tests see the state after that frame. The
    // nav mesh isn't baked here; a test that needs paths does so itself afterwards.
    void BuildFloor(std::uint32_t seed)
    {
        Generator().SetSeed(seed);
        Generator().Build();
        RunFrames();
    }

    // Puts a second theme after the base theme. The fields are the text of a YAML map, braces
    // included. It affects the next build, not a floor that already stands.
    void AddTheme(const std::string& fields)
    {
        Content::AddFile("extra.yaml", "LayoutTheme: " + fields);
        Generator().SetThemes({Content::Load<LayoutTheme>("theme"), Content::Load<LayoutTheme>("extra")});
    }

    // Looks at the direct children of Layout and matches the whole name, so "Wall" doesn't also
    // return "LowWall".
    std::vector<Ref<Node>> Props(std::string_view name)
    {
        std::vector<Ref<Node>> props = m_root->Child(0).Children();
        std::erase_if(props, [name](const Ref<Node>& prop) { return prop->Name() != name; });
        return props;
    }

    // Keeps the order of the children as well as their names and matrices, so two snapshots are
    // equal only if the props were also spawned in the same order.
    std::vector<std::pair<std::string, Mat4>> Snapshot()
    {
        std::vector<std::pair<std::string, Mat4>> props;
        for (const Ref<Node>& prop : m_root->Child(0).Children()) {
            props.emplace_back(prop->Name(), prop->WorldMatrix());
        }
        return props;
    }

    Ref<Node> m_root;
};

// Ten shards of 50 give 500 floors, which a test runner can spread over several processes.
constexpr int kShards = 10;
constexpr int kSeedsInShard = 50;

class LayoutSeedsTest : public LayoutTest, public testing::WithParamInterface<int> {};

TEST_P(LayoutSeedsTest, ExitAndEverySpawnMarkerCanBeReached)
{
    const auto flow = Content::Load<LayoutFlow>("flow");
    for (int index = 0; index < kSeedsInShard; ++index) {
        // Shard 3 with index 7 gives 157, which is then multiplied in 32 bits and wraps around.
        // The factor is odd, so no two of the 500 numbers end up as the same seed.
        const std::uint32_t seed = static_cast<std::uint32_t>(GetParam() * kSeedsInShard + index) * 2654435761U;
        SCOPED_TRACE(seed);
        // Planning twice from one seed must give the same sockets, before any prop is spawned.
        ASSERT_TRUE(PlanFloor(*flow, seed).sockets == PlanFloor(*flow, seed).sockets);
        BuildFloor(seed);
        m_root->Get<NavSurface>().Build();

        ASSERT_EQ(Props("Start").size(), 1);
        ASSERT_EQ(Props("Exit").size(), 1);
        std::vector<Ref<Node>> goals = Props("Spawn");
        ASSERT_GE(goals.size(), 2);
        goals.push_back(Props("Exit").front());
        for (const Ref<Node>& goal : goals) {
            const NavPath path = Navigation::FindPath(Props("Start").front()->Position(), goal->Position());
            ASSERT_TRUE(path.complete);
            // The Start marker is expected at the origin. Checking both ends matters, since a path
            // could be complete and yet begin or end at a mesh point away from the marker.
            ASSERT_THAT(path.corners.front(), IsNear(Vec3()));
            ASSERT_THAT(path.corners.back(), IsNear(goal->Position()));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shard, LayoutSeedsTest, testing::Range(0, kShards));

TEST_F(LayoutTest, AgentThatBumpsIntoWallsStillWalksToTheExit)
{
    // One agent serves all twelve floors, so it also has to cope with the mesh being replaced
    // beneath it.
    auto& agent = Node::Create("Hero").Add<NavAgent>();
    for (std::uint32_t seed = 0; seed < 12; ++seed) {
        SCOPED_TRACE(seed);
        BuildFloor(seed);
        m_root->Get<NavSurface>().Build();
        agent.Warp({});
        agent.SetSpeed(Random().Float(2, 20));
        const Vec3 exit = Props("Exit").front()->Position();
        for (int bump = 0; bump < 20; ++bump) {
            // Tries to move 4 m in a direction up to 100 degrees to either side of forward, which
            // often runs into a wall. Wherever the agent ends up, the exit must still be
            // reachable.
            agent.Move(Yaw(Random().Float(-100, 100)) * kForward * 4.0F);
            ASSERT_TRUE(agent.PathLengthTo(exit));
        }
        const float seconds = agent.PathLengthTo(exit).value() / agent.Speed();
        agent.SetDestination(exit);
        // Allows a tenth more than the ideal time plus 0.2 s. A path of 30 m at 10 m/s takes 3 s
        // and gets 3.5 s.
        RunSeconds(seconds * 1.1F + 0.2F);
        ASSERT_THAT(agent.GetNode().Position(), IsNear(exit, 0.02F));
    }
}

TEST_F(LayoutTest, AMeshBakedAtOnceKnowsNothingOfTheFloorBefore)
{
    BuildFloor(4);
    Generator().DestroyLayout();
    // No frame runs between destroying the floor and baking, so the bake itself must leave out
    // props that were destroyed just before.
    m_root->Get<NavSurface>().Build();
    EXPECT_TRUE(Navigation::FindPath({}, {0, 0, 1}).corners.empty());
}

TEST_F(LayoutTest, SeedAloneDecidesTheFloor)
{
    // A clutter prop with a chance makes the floor depend on random draws during spawning too, not
    // just on the plan.
    AddTheme("{clutter: [{prop: !template Torch, chance: 0.3}]}");
    BuildFloor(7);
    const auto first = Snapshot();
    BuildFloor(8);
    EXPECT_FALSE(Snapshot() == first);
    // Advances the shared random source. If the generator drew from it, the second floor of seed 7
    // would differ from the first.
    Random().Bits();
    BuildFloor(7);
    EXPECT_TRUE(Snapshot() == first);
}

TEST_F(LayoutTest, WallsFaceTheFloorAndAreChosenByTheirSide)
{
    m_root->Get<LayoutGrid>().SetCellSize({3, 1, 3});
    BuildFloor(1);
    std::set<std::pair<int, int>> floor;
    // Cells are centered on multiples of 3. A wall on the edge at x = 4.5 gives 5.5 / 3, rounded
    // to cell 2, one step forward, and 3.5 / 3, rounded to cell 1, one step back.
    const auto cellAt = [](const Vec3& point) { return std::pair(RoundToInt(point.x / 3), RoundToInt(point.z / 3)); };
    for (const Ref<Node>& tile : Props("Floor")) {
        floor.insert(cellAt(tile->Position()));
    }
    for (const std::string name : {"Wall", "LowWall"}) {
        ASSERT_FALSE(Props(name).empty());
        for (const Ref<Node>& wall : Props(name)) {
            ASSERT_TRUE(floor.contains(cellAt(wall->Position() + wall->Forward())));
            ASSERT_FALSE(floor.contains(cellAt(wall->Position() - wall->Forward())));
            // A wall on the south side faces +z, toward its floor. LowWall is limited to that side
            // and comes later in the list, and it must replace Wall there completely.
            ASSERT_EQ(wall->Forward().z > 0.9F, name == "LowWall");
            // Walls are 2 wide and cells 3, so they are stretched by 1.5 along their width and not
            // in height or depth.
            ASSERT_THAT(wall->LocalScale(), IsNear(Vec3(1.5F, 1, 1)));
        }
    }
    // The marker keeps the scale of its own template; the larger cells don't stretch it.
    EXPECT_THAT(Props("Spawn").front()->LocalScale(), IsNear(Vec3(2, 3, 1)));
    EXPECT_EQ(Props("Chest").size(), 2);
}

TEST_F(LayoutTest, DoorwaysSpanTheirCorridorsAndTheOutsideHugsTheFloor)
{
    for (const std::string name : {"Door1", "Door2", "Door3", "Rock"}) {
        Content::AddFile(name + ".yaml", "active: true");
    }
    AddTheme(R"({outside: [!template Rock ], doorways: [{prop: !template Door1, width: 1},
                 {prop: !template Door2, width: 2}, {prop: !template Door3, width: 3}]})");
    const auto cellAt = [](const Vec3& point) { return std::pair(RoundToInt(point.x / 2), RoundToInt(point.z / 2)); };
    const auto cellsOf = [&](std::string_view name) {
        std::multiset<std::pair<int, int>> cells;
        for (const Ref<Node>& prop : Props(name)) {
            cells.insert(cellAt(prop->Position()));
        }
        return cells;
    };
    for (std::uint32_t seed = 0; seed < 5; ++seed) {
        SCOPED_TRACE(seed);
        BuildFloor(seed);
        const auto floor = cellsOf("Floor");
        int doors = 0;
        for (int width = 1; width <= 3; ++width) {
            for (const Ref<Node>& door : Props(fmt::format("Door{}", width))) {
                ++doors;
                // Cell by cell across the corridor, and one more into the wall on either side.
                for (int cell = -1; cell <= width; ++cell) {
                    // Cells are 2 wide and the door stands in the middle of its corridor. For
                    // width 2 the offsets are -3, -1, 1 and 3: the outer two lie in the wall, the
                    // inner two in the opening.
                    const Vec3 sill = door->Position() + door->Right() * static_cast<float>(2 * cell + 1 - width);
                    const bool inside = cell >= 0 && cell < width;
                    // Behind the door the floor must be exactly as wide as the corridor. In front,
                    // the floor may go on past the opening, so just the cells inside it are
                    // checked.
                    ASSERT_EQ(floor.contains(cellAt(sill - door->Forward())), inside);
                    ASSERT_TRUE(!inside || floor.contains(cellAt(sill + door->Forward())));
                }
            }
        }
        EXPECT_GE(doors, 4);

        std::set<std::pair<int, int>> rim;
        for (const auto& [x, z] : floor) {
            // Walks the 5 by 5 square around a floor cell: offset 7 is (0, -1) and offset 12 is
            // the cell itself. With the floor cells removed, what remains is a rim two cells deep,
            // corners included.
            for (int offset = 0; offset < 25; ++offset) {
                rim.emplace(x + offset % 5 - 2, z + offset / 5 - 2);
            }
        }
        std::erase_if(rim, [&floor](const auto& cell) { return floor.contains(cell); });
        // Rock cells are kept in a multiset and the rim in a set, both sorted. Two rocks in one
        // cell therefore fail the comparison just as a missing one does.
        EXPECT_TRUE(std::ranges::equal(cellsOf("Rock"), rim));
    }
}

TEST_F(LayoutTest, ASpacedFloorTileLeavesNoHoles)
{
    BuildFloor(2);
    const std::size_t cells = Props("Floor").size();
    // Where a Torch would stand too close to another, a Floor has to fill the cell instead. The
    // seed is the same, so the two counts must add up to the earlier number of tiles.
    AddTheme("{floors: [!template Floor , {prop: !template Torch, spacing: 9}]}");
    BuildFloor(2);
    EXPECT_EQ(Props("Floor").size() + Props("Torch").size(), cells);
}

TEST_F(LayoutTest, LaterThemeReplacesAListWithItsWeightsSpacingAndRule)
{
    // Block is taken out of the columns, edge props and room props, so that the Blocks counted
    // below come from the floor list alone.
    AddTheme(R"({floors: [{prop: !template Floor, weight: 3}, !template Block ], columns: [!template Post ],
                 edgeProps: [!template Post ], roomProps: [!template Post ],
                 wallProps: [{prop: !template Torch, spacing: 7, offset: [0, 2, 0], rule: {Lift: {}}}]})");
    BuildFloor(2);
    // A weight of 3 against an entry without one should give about three Floors for each Block.
    EXPECT_NEAR(static_cast<double>(Props("Floor").size()) / Count(Props("Block")), 3, 1);

    const auto torches = Props("Torch");
    ASSERT_GT(torches.size(), 5);
    for (const Ref<Node>& torch : torches) {
        // The offset of 2 and the rule's 7 add up to 9.
        EXPECT_EQ(torch->Position().y, 9);
        for (const Ref<Node>& other : torches) {
            // Spacing holds between any two torches on the floor, not just between neighbors along
            // one wall.
            ASSERT_TRUE(torch == other || Distance(torch->Position(), other->Position()) >= 7);
        }
    }
}

TEST_F(LayoutTest, ListenerSeesTheFloorAndDestroyingSparesOtherChildren)
{
    const auto& listener = m_root->Add<CountingListener>();
    BuildFloor(3);
    EXPECT_EQ(listener.propsSeen, m_root->Child(0).ChildCount());

    // The portal shares the parent with the spawned props but wasn't made by the generator, so it
    // must be the one child left.
    Node::Create("Portal", m_root->Child(0));
    Generator().DestroyLayout();
    RunFrames();
    EXPECT_EQ(m_root->Child(0).ChildCount(), 1);
}

TEST_F(LayoutTest, MistakesInFlowsAndThemesAreNamed)
{
    const std::pair<std::string, std::string> cases[] = {
        {"LayoutGrid: {flow: {LayoutFlow: {mainRooms: 1}}}", "mainRooms must be at least 2"},
        {"LayoutGrid: {flow: {LayoutFlow: {roomSize: [9, 6]}}}", "runs upward"},
        {"LayoutGrid: {flow: {LayoutFlow: {branches: 100000}}}", "within 0 to 50"},
        {"LayoutGrid: {flow: {LayoutFlow: {corridorWidth: 7}}}", "roomSize must be at least 7"},
        {"LayoutGenerator: {themes: [{LayoutTheme: {walls: [{weight: 2}]}}]}", "needs a prop"},
    };
    // Each mistake has to surface while the YAML loads, with a message that names the field or the
    // limit.
    for (const auto& [yaml, message] : cases) {
        EXPECT_THAT(LoadErrorOf(yaml), HasSubstr(message));
    }
}

} // namespace
} // namespace tests
