// Steps that walk and fight with the hero.

#include "game/combat/characters/hero.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/pointer/hit_test.h"
#include "game/combat/characters/enemy.h"
#include "game/combat/hits/hit_box.h"
#include "tests/playtest/pilot.h"
#include "tests/playtest/playtest.h"
#include "tests/playtest/selector.h"

namespace playtest {
namespace {

using namespace engine;
using Nodes = std::vector<Ref<Node>>;

constexpr float kArrivalDistance = 0.5F;
constexpr float kMeleeDistance = 1.5F;
constexpr float kSecondsForWalk = 90;
constexpr float kSecondsForFight = 300;
/// Through the floors of a level: a fight and a walk to the exit for each.
constexpr float kSecondsForFloors = 900;
/// Metres from an exit within which its button, once shown, is its own and not a chest's.
constexpr float kExitReach = 3;

/// A walk toward whichever goal is nearest in each frame, standing still once within `distance` of it.
struct Pursuit {
    std::function<Nodes()> goals;
    float distance = 0;
    float seconds = 0;
};

void Pursue(Playtest& test, const Pursuit& pursuit, const std::function<Verdict()>& until)
{
    Pilot pilot;
    const auto advance = [&] {
        const std::optional<Pilot::Goal> goal = pilot.Nearest(pursuit.goals());
        goal && goal->distance > pursuit.distance ? pilot.Approach(*goal) : pilot.Rest();
        test.RunFrames();
    };
    const auto isOver = [&] {
        const Verdict verdict = until();
        return Verdict{verdict.holds, fmt::format("{}; {}", verdict.finding, pilot.Situation())};
    };
    test.Repeat(advance, isOver, pursuit.seconds);
    pilot.Rest();
    if (!test.Game().HasQuit()) {
        test.RunFrames();
    }
}

/// The fallen lie about for a while, with their colliders off but for those that never move.
bool IsLivingEnemy(const Node& node)
{
    if (!node.HasTag("Enemy")) {
        return false;
    }
    if (const Ref<ProjectVQ::Character> fighter = node.Find<ProjectVQ::Character>()) {
        const ProjectVQ::Character::Status status = fighter->GetStatus();
        return status != ProjectVQ::Character::Status::dead && status != ProjectVQ::Character::Status::destroy;
    }
    const Ref<Collider> body = node.Find<Collider>();
    return !body || body->IsEnabled();
}

/// What answers to the object, but for fallen enemies, whom nobody walks up to.
Nodes Standing(const Selector& object)
{
    Nodes nodes = object.FindAll();
    std::erase_if(nodes, [](const Ref<Node>& node) { return node->HasTag("Enemy") && !IsLivingEnemy(*node); });
    return nodes;
}

Verdict HeroIsNear(Playtest& /*test*/, float distance, const Selector& object)
{
    const Nodes nodes = Standing(object);
    if (nodes.empty()) {
        return {false, object.ExplainAbsence()};
    }
    Pilot pilot;
    const std::optional<Pilot::Goal> goal = pilot.Nearest(nodes);
    return {goal && goal->distance <= distance, pilot.Situation()};
}

/// Whether the nearest that answers, on foot, is round a wall: its way is longer than the line to it by that much.
Verdict HeroIsRoundAWallFrom(Playtest& /*test*/, float detour, const Selector& object)
{
    const Nodes nodes = Standing(object);
    if (nodes.empty()) {
        return {false, object.ExplainAbsence()};
    }
    Pilot pilot;
    const std::optional<Pilot::Goal> goal = pilot.Nearest(nodes);
    if (!goal) {
        return {false, pilot.Situation()};
    }
    const float straight = Distance(Flat(ProjectVQ::Hero::Instance->Position()), Flat(goal->node->Position()));
    return {goal->distance - straight >= detour,
            fmt::format("{} is {:.1f} m away on foot and {:.1f} m in a straight line", goal->node->Name(),
                        goal->distance, straight)};
}

/// Every one that answers, by the way on foot: what has run from the hero.
Verdict HeroIsFar(Playtest& /*test*/, float distance, const Selector& object)
{
    const Nodes nodes = Standing(object);
    if (nodes.empty()) {
        return {false, object.ExplainAbsence()};
    }
    Pilot pilot;
    const std::optional<Pilot::Goal> goal = pilot.Nearest(nodes);
    return {!goal || goal->distance >= distance, pilot.Situation()};
}

/// Also ends when the goal vanishes on the way, as a pick-up does.
void SteerTo(Playtest& test, const Selector& object)
{
    Ref<Node> goal;
    test.WaitUntil([&]() -> Verdict {
        Pilot pilot;
        const Nodes nodes = object.FindAll();
        goal = pilot.Nearest(nodes).value_or(Pilot::Goal{}).node;
        return {static_cast<bool>(goal), nodes.empty() ? object.ExplainAbsence() : pilot.Situation()};
    });
    const auto hasArrived = [&goal]() -> Verdict {
        if (!goal || !goal->IsActive()) {
            return {true};
        }
        const std::optional<Pilot::Goal> way = Pilot().Nearest({goal});
        return {way && way->distance <= kArrivalDistance, "not there yet"};
    };
    Pursue(test, {.goals = [&goal] { return Nodes{goal}; }, .seconds = kSecondsForWalk}, hasArrived);
}

void SteerUntil(Playtest& test, const Selector& object, const Condition& condition)
{
    Pursue(test, {.goals = [&] { return Standing(object); }, .seconds = kSecondsForWalk},
           [&] { return condition.check(test); });
}

/// Those far from the hero are switched off, and a player would go and find them.
Nodes LivingEnemies()
{
    return FindNodes(Search::All, IsLivingEnemy);
}

Verdict EveryEnemyHasFallen(Playtest& /*test*/)
{
    const std::size_t left = LivingEnemies().size();
    return {left == 0, fmt::format("{} enemies are left", left)};
}

/// The hero attacks by itself whenever the stick is at rest.
void FightFrom(Playtest& test, float distance, const Condition& condition)
{
    Pursue(test, {LivingEnemies, distance, kSecondsForFight}, [&] { return condition.check(test); });
}

void Fight(Playtest& test, const Condition& condition)
{
    FightFrom(test, kMeleeDistance, condition);
}

std::optional<Vec2> ContextButtonPoint()
{
    const Nodes buttons = Selector("InteractButton/Button").FindAll();
    return buttons.empty() ? std::nullopt : FindPressPoint(*buttons.front());
}

bool ContextButtonShows()
{
    return ContextButtonPoint().has_value();
}

/// Presses the context button once, as a thumb would.
void PressContextButton(Playtest& test)
{
    if (const std::optional<Vec2> point = ContextButtonPoint()) {
        Input::Post(InputEvent::PointerDown(*point, 0));
        test.RunFrames();
        Input::Post(InputEvent::PointerUp(*point, 0));
        test.RunFrames();
    }
}

/// Notes the goals that the hero has walked toward for a while without coming any nearer, such as an enemy stuck in a
/// wall: a player would give up on them and go on.
class Stalemate {
public:
    bool IsGivenUp(const Ref<Node>& goal) const { return std::ranges::find(m_givenUp, goal) != m_givenUp.end(); }

    void Watch(const Pilot::Goal& goal)
    {
        if (goal.node != m_target || goal.distance < m_nearest - kProgress) {
            m_target = goal.node;
            m_nearest = goal.distance;
            m_frames = 0;
        } else if (++m_frames > kPatienceFrames) {
            m_givenUp.push_back(goal.node);
        }
    }

private:
    static constexpr float kProgress = 0.1F; ///< Metres.
    static constexpr int kPatienceFrames = 150;

    Ref<Node> m_target;
    float m_nearest = 0;
    int m_frames = 0;
    Nodes m_givenUp;
};

/// Walks to the nearest goal on the floor and, once none is left that can be reached, takes the floor's exit, floor
/// after floor, for levels whose goal one floor may not hold. The context button is pressed only at the exit, so
/// chests on the way stay shut.
void CrossFloors(Playtest& test, const std::function<Nodes()>& goals, float distance, const Condition& condition)
{
    Pilot pilot;
    Stalemate stalemate;
    const Selector exit("ExitPoint");
    const auto reachable = [&] {
        Nodes left = goals();
        std::erase_if(left, [&](const Ref<Node>& goal) { return stalemate.IsGivenUp(goal); });
        return left;
    };
    const auto advance = [&] {
        if (const std::optional<Pilot::Goal> goal = pilot.Nearest(reachable())) {
            if (goal->distance > distance) {
                pilot.Approach(*goal);
                stalemate.Watch(*goal);
            } else {
                pilot.Rest();
            }
        } else if (const std::optional<Pilot::Goal> door = pilot.Nearest(exit.FindAll())) {
            if (door->distance <= kExitReach && ContextButtonShows()) {
                pilot.Rest();
                PressContextButton(test);
            } else {
                pilot.Approach(*door);
            }
        } else {
            pilot.Rest();
        }
        test.RunFrames();
    };
    const auto isOver = [&] {
        const Verdict verdict = condition.check(test);
        return Verdict{verdict.holds, fmt::format("{}; {}", verdict.finding, pilot.Situation())};
    };
    test.Repeat(advance, isOver, kSecondsForFloors);
    pilot.Rest();
    test.RunFrames();
}

void FightThroughFloors(Playtest& test, const Condition& condition)
{
    CrossFloors(test, LivingEnemies, kMeleeDistance, condition);
}

void SteerThroughFloors(Playtest& test, const Selector& object, const Condition& condition)
{
    CrossFloors(test, [&] { return object.FindAll(); }, kArrivalDistance, condition);
}

void GiveHero(Playtest& /*test*/, int amount, const std::string& stat)
{
    ProjectVQ::Hero::Instance->combatUnit->Base(stat).Add(amount);
}

/// The stat as the game reads it: the base and every equipment, rune and stat point on top.
Verdict HeroHasStat(Playtest& /*test*/, int amount, const std::string& stat)
{
    const int actual = ProjectVQ::Hero::Instance->combatUnit->GetValue(stat);
    return {actual == amount, fmt::format("the hero has {} {}", actual, stat)};
}

/// Who has hurt the hero and who has fallen, by their names without "(Clone)", since a script first asked.
struct Witness {
    std::set<std::string, std::less<>> hurters;
    std::map<std::string, int, std::less<>> fallen; ///< The most deaths of any one of that name.
    std::map<Ref<Node>, int> deaths;                ///< Several only for one that was raised again.
};

std::string CopyName(const Node& node)
{
    std::string name = node.Name();
    constexpr std::string_view kCopySuffix = "(Clone)";
    if (name.ends_with(kCopySuffix)) {
        name.resize(name.size() - kCopySuffix.size());
    }
    return name;
}

Slot<std::optional<Witness>> witness;

Witness& Watch()
{
    std::optional<Witness>& seen = *witness;
    if (!seen) {
        seen.emplace();
        ProjectVQ::HitBox::OnGotHit->Add([](const ProjectVQ::HitBox::HitInfo& hit) {
            const Ref<Actor> defender = ActorOf(hit.defender);
            const Ref<Actor> attacker = ActorOf(hit.attacker);
            if (defender && attacker && defender == ProjectVQ::Hero::Instance && hit.dmgStorer &&
                hit.dmgStorer->Value() > 0) {
                (*witness)->hurters.insert(CopyName(attacker->GetNode()));
            }
        });
        ProjectVQ::Enemy::OnEnemyDied->Add([](const ProjectVQ::Enemy& enemy) {
            Witness& seen = **witness;
            const int deaths = ++seen.deaths[Ref(enemy.GetNode())];
            int& most = seen.fallen[CopyName(enemy.GetNode())];
            most = std::max(most, deaths);
        });
    }
    return *seen;
}

Verdict HasHurtTheHero(Playtest& /*test*/, const std::string& name)
{
    const Witness& seen = Watch();
    return {seen.hurters.contains(name), fmt::format("the hero was hurt by [{}]", fmt::join(seen.hurters, ", "))};
}

Verdict HasFallenTimes(const std::string& name, int times)
{
    const Witness& seen = Watch();
    const auto found = seen.fallen.find(name);
    const int most = found == seen.fallen.end() ? 0 : found->second;
    return {most >= times, fmt::format("no {} has fallen more than {} times", name, most)};
}

Verdict HasFallen(Playtest& /*test*/, const std::string& name)
{
    return HasFallenTimes(name, 1);
}

/// One that fell, was raised and fell again.
Verdict HasFallenTwice(Playtest& /*test*/, const std::string& name)
{
    return HasFallenTimes(name, 2);
}

Verdict HeroHasAtLeast(Playtest& /*test*/, int amount, const std::string& stat)
{
    const int actual = ProjectVQ::Hero::Instance->combatUnit->GetValue(stat);
    return {actual >= amount, fmt::format("the hero has {} {}", actual, stat)};
}

Verdict HeroHasAtMost(Playtest& /*test*/, int amount, const std::string& stat)
{
    const int actual = ProjectVQ::Hero::Instance->combatUnit->GetValue(stat);
    return {actual <= amount, fmt::format("the hero has {} {}", actual, stat)};
}

} // namespace

Vocabulary HeroVocabulary()
{
    return {
        .steps =
            {
                {"steer to OBJECT", SteerTo},
                {"steer toward OBJECT until CONDITION", SteerUntil},
                {"fight until CONDITION", Fight},
                {"fight from METRES m until CONDITION", FightFrom},
                {"fight through the floors until CONDITION", FightThroughFloors},
                {"steer through the floors toward OBJECT until CONDITION", SteerThroughFloors},
                {"give the hero N more TEXT", GiveHero},
            },
        .conditions =
            {
                {"hero is at most METRES m from OBJECT", HeroIsNear},
                {"hero is at least METRES m from OBJECT", HeroIsFar},
                {"hero is at least METRES m farther from OBJECT on foot than in a straight line", HeroIsRoundAWallFrom},
                {"every enemy has fallen", EveryEnemyHasFallen},
                {"hero has N TEXT", HeroHasStat},
                {"TEXT has hurt the hero", HasHurtTheHero},
                {"a TEXT has fallen", HasFallen},
                {"a TEXT has fallen twice", HasFallenTwice},
                {"hero has at least N TEXT", HeroHasAtLeast},
                {"hero has at most N TEXT", HeroHasAtMost},
            },
    };
}

} // namespace playtest
