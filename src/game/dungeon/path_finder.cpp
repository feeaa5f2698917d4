/*
 * Lays a trail of footsteps along the navigation path from the hero to a destination and takes it
 * up again as he walks. NewPathFind stores the goal and lays the first trail; from then on
 * OnUpdate hides the steps he has reached and lays a new trail when none shows or he has strayed.
 * `steps` owns the pool of nodes, while `currentSteps` lists those of the present trail, hidden
 * ones included. StopPath ends the updates and hides everything but keeps the pool for the next
 * trail.
 */
#include "game/dungeon/path_finder.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "game/cloudsave/db_data.h"
#include "game/combat/characters/hero.h"
#include "game/core/resources/game_resource_manager.h"

#include <ranges>

using namespace engine;
using ProjectVQ::Hero;

namespace {

constexpr int kLevelsWithGuide = 1; ///< A player who has cleared more knows the way.

// Metres from the hero.
constexpr float kAtGoal = 1;
constexpr float kAtStep = 1.5F;
constexpr float kGoalInSight = 5;

float DistanceToHero(const Ref<Node>& node)
{
    return Distance(Hero::Instance->Position(), node->Position());
}

bool IsShown(const Ref<Node>& step)
{
    return step->IsActiveSelf();
}

} // namespace

ENGINE_REGISTER(PathFinder);

void PathFinder::Describe(Type<PathFinder>& type)
{
    type.Field("stepGap", &PathFinder::stepGap);
    type.Field("stepWidth", &PathFinder::stepWidth);
    type.Field("distanceAwayToRecalculate", &PathFinder::distanceAwayToRecalculate);
}

void PathFinder::NewPathFind(Ref<Node> dest)
{
    isPathFinding = true;
    destination = dest;
    SpawnNewWaypoint();
}

void PathFinder::GuideTo(Ref<Node> dest)
{
    // Set again here because SwitchRePath may have turned it off; NewPathFind leaves it as it is.
    rePath = true;
    NewPathFind(dest);
}

void PathFinder::StopPath()
{
    isPathFinding = false;
    destination = nullptr;
    HideAllSteps();
}

void PathFinder::TestPath()
{
    CreateCube();
    NewPathFind(testDest);
}

void PathFinder::CreateCube()
{
    if (!testPathObj) {
        testPathObj = Node::Create("Cube", GetNode());
        testPathObj->Add<BoxCollider>();
        testDest = testPathObj;
    }
}

Ref<Node> PathFinder::GetClosestWaypoint(std::span<const Ref<Node>> waypoints)
{
    return waypoints.empty() ? nullptr : *std::ranges::min_element(waypoints, {}, DistanceToHero);
}

bool PathFinder::CheckAllPathClose() const
{
    return std::ranges::none_of(currentSteps, IsShown);
}

void PathFinder::OnUpdate()
{
    if (!isPathFinding) {
        return;
    }
    if (destination) {
        const float distance = DistanceToHero(destination);
        if (distance < kAtGoal) {
            return;
        }
        // Between 1 and 5 metres from the goal a used-up trail is not replaced, since the goal is
        // close enough to see.
        if (distance > kGoalInSight && CheckAllPathClose()) {
            SpawnNewWaypoint();
        }
    }
    HideReachedSteps();
    // Hidden steps count here too, so a hero just past a step is still on the trail. The check for
    // an empty trail must come first, as GetClosestWaypoint would return null and its distance
    // could not be taken.
    if (rePath && destination && !currentSteps.empty() &&
        DistanceToHero(GetClosestWaypoint(currentSteps)) > distanceAwayToRecalculate) {
        SpawnNewWaypoint();
    }
}

void PathFinder::SpawnNewWaypoint()
{
    // Also for a player who has just outgrown the guide, whose last trail would otherwise stay.
    HideAllSteps();
    currentSteps.clear();
    if (Record().HighestDungeonTimes() > kLevelsWithGuide) {
        return;
    }
    const Vec3 from = Hero::Instance->Position();
    std::vector<Vec3> corners = Navigation::FindPath(from, destination->Position()).corners;
    // Without a path the trail runs in a straight line to the goal.
    if (corners.empty()) {
        corners = {from, destination->Position()};
    }
    for (std::size_t i = 1; i < corners.size(); ++i) {
        LayStepsBetween(corners[i - 1], corners[i]);
    }
}

void PathFinder::LayStepsBetween(const Vec3& from, const Vec3& to)
{
    totalDistance = Distance(from, to);
    // Rounding up keeps the spacing at or below stepGap. A segment of 4.5 m with a gap of 1 gives
    // 5 parts, so steps 1 to 4 lie 0.9 m apart. The ends get none, and a segment no longer than
    // one gap stays bare.
    stepCount = CeilToInt(totalDistance / stepGap);
    for (int i = 1; i < stepCount; ++i) {
        const float side = i % 2 == 0 ? 1 : -1;
        Node& step = GetUseablePathHint();
        step.SetName(fmt::format("Step{}", i));
        step.SetPosition(Lerp(from, to, static_cast<float>(i) / static_cast<float>(stepCount)));
        step.LookAt(to);
        step.SetLocalScale({-side, 1, 1}); // The right foot mirrors the left.
        // Must follow LookAt, because the sideways direction depends on where the step faces. Odd
        // steps go to one side and even steps to the other.
        step.Move(step.Right() * side * stepWidth);
        currentSteps.emplace_back(step);
    }
}

Node& PathFinder::GetUseablePathHint()
{
    // Showing the node at once marks it as taken, so the next call for the same trail finds
    // another. Only when no hidden one is left is the template copied and the pool grown.
    if (const auto hidden = std::ranges::find_if_not(steps, IsShown); hidden != steps.end()) {
        (*hidden)->SetActive(true);
        return **hidden;
    }
    const Ref<Node> original = ProjectZK::GameResource::GameResourceManager::Load("Path", "GPS_Diamond");
    return *steps.emplace_back(original->Copy({.parent = GetNode()}));
}

void PathFinder::HideAllSteps()
{
    for (const Ref<Node>& step : steps) {
        step->SetActive(false);
    }
}

void PathFinder::HideReachedSteps()
{
    bool reached = false;
    // Runs from the goal back to the hero, so the farthest step reached also clears those before
    // it. If he cuts a corner and comes near step 4 of 6, steps 4 to 1 vanish and 5 and 6 stay.
    for (const Ref<Node>& step : currentSteps | std::views::reverse) {
        reached = reached || (IsShown(step) && DistanceToHero(step) < kAtStep);
        if (reached) {
            step->SetActive(false);
        }
    }
}
