// Every floor that a shipped level can lay out, checked for what a run needs of it.

#include "engine/layout/dress_floor.h"
#include "engine/layout/layout_flow.h"
#include "game/dungeon/level_select_data.h"
#include "game/dungeon/points/exit_point.h"
#include "game/rewards/chests/chest_controller.h"
#include "tests/support/world_test.h"

#include <map>
#include <set>

using namespace engine;
using namespace ProjectVQ;
using Game::LevelSelectData;
using LevelType = LevelSelectData::LevelType;
using testing::IsEmpty;

namespace {

constexpr int kShards = 10; // 500 seeds in all.
constexpr int kSeedsInShard = 50;
// The stride is odd, so multiplying by it modulo 2^32 maps different run numbers to different
// seeds. Run 0 gives seed 0, run 1 the stride itself, and run 2 already wraps round to 1013904226.
constexpr std::uint32_t kSeedStride = 2654435761U; // Spreads neighbouring seeds over the whole range.

/// One way to lay out a floor, and what the levels that use it need of it.
struct Recipe {
    std::string levels; ///< Those that use it, for the messages.
    DungeonLayoutItem layout;
    bool needsBanners = false;
};

// Tells the level types whose floors must hold a quest banner, whether or not the run is timed.
bool IsBannerLevel(LevelType type)
{
    return type == LevelType::QuestPole || type == LevelType::QuestPoleWithTimeLimit;
}

/// The level files, without the groups that they name.
std::vector<std::string> LevelPaths()
{
    std::vector<std::string> paths = Content::List("levels");
    std::erase_if(paths, [](const std::string& path) { return path.starts_with("levels/groups/"); });
    return paths;
}

/// The shipped levels' layouts, each once however many levels share it.
std::vector<Recipe> ShippedRecipes()
{
    // The key holds addresses, not contents: two layouts count as one recipe when they point at
    // the same flow and the same themes in the same order.
    std::map<std::pair<const void*, std::vector<const void*>>, Recipe> recipes;
    for (const std::string& path : LevelPaths()) {
        const auto level = Content::ReadSettings<LevelSelectData>(path);
        for (const DungeonLayoutItem& layout : level.dungeonLayouts) {
            std::vector<const void*> themes;
            for (const auto& theme : layout.dungeonThemes) {
                themes.push_back(theme.get());
            }
            Recipe& recipe = recipes[{layout.flowAsset.get(), themes}];
            // The parentheses matter, since + binds tighter than ?: and without them the first
            // path would be dropped.
            recipe.levels += (recipe.levels.empty() ? "" : ", ") + path;
            recipe.layout = layout;
            // One banner level is enough to demand banners of the shared recipe, in whatever order
            // the levels are read.
            recipe.needsBanners = recipe.needsBanners || IsBannerLevel(level.m_type);
        }
    }
    std::vector<Recipe> list;
    for (auto& [key, recipe] : recipes) {
        list.push_back(std::move(recipe));
    }
    return list;
}

// Matches any part of the name of the prop's original. A marker placed twice is listed twice, so
// the size of the result counts placements.
std::vector<Ref<Node>> Named(const std::vector<PlacedProp>& props, std::string_view marker)
{
    std::vector<Ref<Node>> found;
    for (const PlacedProp& prop : props) {
        if (prop.original->Name().find(marker) != std::string::npos) {
            found.push_back(prop.original);
        }
    }
    return found;
}

/// What one floor lacks, or a blank.
std::string FaultsOf(const std::vector<PlacedProp>& props, bool needsBanners)
{
    std::string faults;
    // Notes a fault and carries on, so that one message can tell several. Each fault ends in a
    // semicolon, and an empty string means that the floor passed.
    const auto require = [&](bool holds, std::string_view fault) {
        if (!holds) {
            faults += fmt::format("{}; ", fault);
        }
    };
    const std::vector<Ref<Node>> exits = Named(props, "ExitPoint");
    require(Named(props, "StartPoint").size() == 1, "not one start");
    require(exits.size() == 1, "not one exit");
    require(!Named(props, "EnemySpawnPoint").empty(), "no enemy marker");
    require(!needsBanners || !Named(props, "QuestPoint").empty(), "no banner");
    for (const Ref<Node>& exit : exits) {
        // The component is tested before its flag is read, so an exit marker without one is
        // reported like a closed exit.
        const Ref<ExitPoint> point = exit->Find<ExitPoint>();
        require(point && point->canTrigger, "an exit that cannot be taken");
    }
    for (const Ref<Node>& chest : Named(props, "Prop_TreasureChest")) {
        require(static_cast<bool>(chest->FindInChildren<ChestController>()), "a chest that cannot be opened");
    }
    return faults;
}

class ShippedFloorsTest : public tests::WorldTest {
protected:
    // Mounted in the constructor, before a test body asks for the list of levels.
    ShippedFloorsTest() { MountShippedContent(); }
};

TEST_F(ShippedFloorsTest, TheLevelsSpanFiveActsAndTheirRecipes)
{
    std::set<std::string> scenes;
    for (const std::string& path : LevelPaths()) {
        scenes.insert(Content::ReadSettings<LevelSelectData>(path).sceneName);
    }
    EXPECT_EQ(scenes.size(), 5);
    // Also guards the seed test below, which would pass without laying out a floor if the list of
    // recipes were empty.
    EXPECT_GE(ShippedRecipes().size(), 10);
}

class ShippedFloorSeedsTest : public ShippedFloorsTest, public testing::WithParamInterface<int> {};

TEST_P(ShippedFloorSeedsTest, EveryFloorHasItsStartExitEnemiesAndBanners)
{
    std::vector<std::string> failures;
    for (const Recipe& recipe : ShippedRecipes()) {
        const float cellSize = recipe.layout.GridSize.x;
        for (int index = 0; index < kSeedsInShard; ++index) {
            // Shards take neighbouring blocks of fifty without overlap: shard 3 at index 7 is run
            // 157 of 0 to 499. The cast comes before the product so that it wraps as unsigned
            // arithmetic.
            const auto seed = static_cast<std::uint32_t>(GetParam() * kSeedsInShard + index) * kSeedStride;
            const FloorPlan plan = PlanFloor(*recipe.layout.flowAsset, seed);
            // Plan and dressing share one seed, so the seed in a message is enough to build the
            // same floor again.
            const std::string faults =
                FaultsOf(DressFloor(plan, recipe.layout.dungeonThemes, cellSize, seed), recipe.needsBanners);
            if (!faults.empty()) {
                failures.push_back(fmt::format("{} at seed {}: {}", recipe.levels, seed, faults));
                // One bad seed of a recipe is enough for a shard; the other recipes are still
                // tried.
                break;
            }
        }
    }
    EXPECT_THAT(failures, IsEmpty());
}

// The range leaves out its end, which gives shards 0 to 9 as separate tests.
INSTANTIATE_TEST_SUITE_P(Shard, ShippedFloorSeedsTest, testing::Range(0, kShards));

} // namespace
