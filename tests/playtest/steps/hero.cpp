// Steps that walk and fight with the hero.

#include "game/combat/characters/hero.h"

#include "engine/animation/animator.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/pointer/hit_test.h"
#include "game/cloudsave/db_data.h"
#include "game/combat/characters/enemy.h"
#include "game/combat/controls/input_potion_button.h"
#include "game/combat/controls/skill_button.h"
#include "game/combat/hits/hit_box.h"
#include "game/core/data/reward_tables.h"
#include "game/progression/equipment/equipment_card.h"
#include "tests/playtest/pilot.h"
#include "tests/playtest/playtest.h"
#include "tests/playtest/selector.h"
#include "tests/playtest/sight.h"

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
/// Metres from the nearest foe within which a player uses a skill.
constexpr float kCastReach = 6;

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

/// In a straight line, as the camera sees them: a pack gathered round the hero.
Verdict EnemiesAreNear(Playtest& /*test*/, int count, float distance)
{
    const Vec3 hero = Flat(ProjectVQ::Hero::Instance->Position());
    const auto near = std::ranges::count_if(
        LivingEnemies(), [&](const Ref<Node>& enemy) { return Distance(Flat(enemy->Position()), hero) <= distance; });
    return {near >= count, fmt::format("{} enemies are within {} m", near, distance)};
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

Ref<Node> ContextButton()
{
    const Nodes buttons = Selector("InteractButton/Button").FindAll();
    return buttons.empty() ? nullptr : buttons.front();
}

std::optional<Vec2> ContextButtonPoint()
{
    const Ref<Node> button = ContextButton();
    return button ? FindPressPoint(*button) : std::nullopt;
}

bool ContextButtonShows()
{
    return ContextButtonPoint().has_value();
}

/// Presses the context button once, as a thumb would, and tells whether the button took the press. Something that
/// comes up over it as the thumb comes down, such as the panel of a save that a pick-up on the way started, takes the
/// press instead.
bool PressContextButton(Playtest& test)
{
    const Ref<Node> node = ContextButton();
    const Ref<Button> button = node ? node->Find<Button>() : nullptr;
    const std::optional<Vec2> point = node ? FindPressPoint(*node) : std::nullopt;
    if (!button || !point) {
        return false;
    }
    bool clicked = false;
    const Subscription watch = button->OnClick.Add([&clicked] { clicked = true; });
    Input::Post(InputEvent::PointerDown(*point, 0));
    test.RunFrames();
    Input::Post(InputEvent::PointerUp(*point, 0));
    test.RunFrames();
    if (button) {
        button->OnClick.Remove(watch);
    }
    return clicked;
}

/// Notes the goals that the hero has walked toward for a while without coming any nearer, such as an enemy stuck in a
/// wall: a player would give up on them and go on.
class Stalemate {
public:
    bool IsGivenUp(const Ref<Node>& goal) const
    {
        return std::ranges::find(m_givenUp, goal, &Giving::goal) != m_givenUp.end();
    }

    void Watch(const Pilot::Goal& goal)
    {
        if (goal.node != m_target || goal.distance < m_nearest - kProgress) {
            m_target = goal.node;
            m_nearest = goal.distance;
            m_frames = 0;
        } else if (++m_frames > kPatienceFrames) {
            m_givenUp.push_back({goal.node, Pilot::FindHero()->Position()});
        }
    }

    /// Where the hero stood when it gave up on each that is still there, for a step that times out.
    std::string GivenUp() const
    {
        std::vector<std::string> left;
        for (const auto& [goal, from] : m_givenUp) {
            if (goal) {
                left.push_back(fmt::format("{} at ({:.1f}, {:.1f}) from ({:.1f}, {:.1f})", goal->Name(),
                                           goal->Position().x, goal->Position().z, from.x, from.z));
            }
        }
        return left.empty() ? "" : fmt::format("; given up on, coming no nearer: {}", fmt::join(left, ", "));
    }

private:
    struct Giving {
        Ref<Node> goal;
        Vec3 heroAt;
    };

    static constexpr float kProgress = 0.1F; ///< Metres.
    static constexpr int kPatienceFrames = 150;

    Ref<Node> m_target;
    float m_nearest = 0;
    int m_frames = 0;
    std::vector<Giving> m_givenUp;
};

/// Takes a floor's exit by its context button. The button shows as the hero steps onto the exit, and something else
/// near may have put it away since; then, as a player would, the hero steps off and on again. So it does when it
/// comes no nearer the exit for a while.
class Doorway {
public:
    /// The button is taken for the door's own within `reach` metres of it.
    explicit Doorway(float reach = kExitReach) : m_reach(reach) {}

    /// True once the button has taken a press; one that something else took is tried again.
    bool Pass(Playtest& test, Pilot& pilot, const Pilot::Goal& door)
    {
        if (m_backingOff > 0) {
            --m_backingOff;
            pilot.Retreat(door);
        } else if (door.distance > m_reach) {
            m_waited = 0;
            Walk(pilot, door);
        } else if (ContextButtonShows()) {
            pilot.Rest();
            if (PressContextButton(test)) {
                return true;
            }
            ++m_missedPresses;
        } else if (++m_waited > kPatienceFrames) {
            m_waited = 0;
            m_backingOff = kBackOffFrames;
        } else {
            pilot.Approach(door);
        }
        return false;
    }

    /// The presses that something over the button took, for a step that times out.
    std::string Misses() const
    {
        return m_missedPresses == 0 ? "" : fmt::format("; {} presses missed the context button", m_missedPresses);
    }

private:
    static constexpr int kPatienceFrames = 90;
    static constexpr int kBackOffFrames = 30;
    static constexpr int kStuckFrames = 150;
    static constexpr float kProgress = 0.1F; ///< Metres.

    /// Toward the door; a hero caught on something on the way backs off and tries again.
    void Walk(Pilot& pilot, const Pilot::Goal& door)
    {
        if (door.distance < m_nearest - kProgress) {
            m_nearest = door.distance;
            m_stuck = 0;
        } else if (++m_stuck > kStuckFrames) {
            m_nearest = std::numeric_limits<float>::max();
            m_stuck = 0;
            m_backingOff = kBackOffFrames;
        }
        pilot.Approach(door);
    }

    float m_reach;
    float m_nearest = std::numeric_limits<float>::max();
    int m_stuck = 0;
    int m_waited = 0;
    int m_backingOff = 0;
    int m_missedPresses = 0;
};

/// A player's right thumb in a fight: drinks once health runs low, and otherwise casts whichever hand's skill has
/// its mana while a foe is close. A press lasts one frame, as a tap does.
class Hands {
public:
    void Use(bool foeIsClose)
    {
        if (const std::optional<Vec2> pressed = std::exchange(m_pressed, std::nullopt)) {
            Input::Post(InputEvent::PointerUp(*pressed, kFinger));
        } else if (const Ref<Node> button = Choose(foeIsClose)) {
            m_pressed = FindPressPoint(*button);
            if (m_pressed) {
                Input::Post(InputEvent::PointerDown(*m_pressed, kFinger));
            }
        }
    }

    void Lift()
    {
        if (const std::optional<Vec2> pressed = std::exchange(m_pressed, std::nullopt)) {
            Input::Post(InputEvent::PointerUp(*pressed, kFinger));
        }
    }

private:
    static constexpr int kFinger = 2;
    static constexpr float kLowHealth = 0.4F;

    static Ref<Node> Choose(bool foeIsClose)
    {
        const Ref<ProjectVQ::Hero> hero = ProjectVQ::Hero::Instance;
        if (!hero) {
            return {};
        }
        const auto& stats = *hero->combatUnit;
        const Ref<InputPotionButton> potion = InputPotionButton::instance;
        if (potion && potion->potionReady && stats.GetValue("PotionCount") > 0 &&
            stats.GetValue("HP") < kLowHealth * static_cast<float>(stats.GetValue("MaxHP"))) {
            return potion->GetNode();
        }
        if (!foeIsClose) {
            return {};
        }
        for (const Ref<SkillButton>& hand : Scenes::FindAll<SkillButton>()) {
            if (hand->GetNode().IsActive() && hand->activationCost > 0 && hand->ActivationCost()) {
                return hand->GetNode();
            }
        }
        return {};
    }

    std::optional<Vec2> m_pressed;
};

/// Walks to the nearest goal on the floor and, once none is left that can be reached, takes the floor's exit, floor
/// after floor, for levels whose goal one floor may not hold. The context button is pressed only at the exit, so
/// chests on the way stay shut. The hero stops within `reach` of a goal; with hands, it uses skills and potions on the
/// way.
void CrossFloors(Playtest& test, const std::function<Nodes()>& goals, const std::function<float(const Node&)>& reach,
                 const Condition& condition, Hands* hands = nullptr)
{
    Pilot pilot;
    Stalemate stalemate;
    Doorway doorway;
    const Selector exit("ExitPoint");
    const auto reachable = [&] {
        Nodes left = goals();
        std::erase_if(left, [&](const Ref<Node>& goal) { return stalemate.IsGivenUp(goal); });
        return left;
    };
    const auto advance = [&] {
        const std::optional<Pilot::Goal> goal = pilot.Nearest(reachable());
        if (hands) {
            hands->Use(goal && goal->distance <= kCastReach);
        }
        if (goal) {
            if (goal->distance > reach(*goal->node)) {
                pilot.Approach(*goal);
                stalemate.Watch(*goal);
            } else {
                pilot.Rest();
            }
        } else if (const std::optional<Pilot::Goal> door = pilot.Nearest(exit.FindAll())) {
            static_cast<void>(doorway.Pass(test, pilot, *door));
        } else {
            pilot.Rest();
        }
        test.RunFrames();
    };
    const auto isOver = [&] {
        const Verdict verdict = condition.check(test);
        return Verdict{verdict.holds, fmt::format("{}; {}{}{}", verdict.finding, pilot.Situation(), doorway.Misses(),
                                                  stalemate.GivenUp())};
    };
    test.Repeat(advance, isOver, kSecondsForFloors);
    pilot.Rest();
    if (hands) {
        hands->Lift();
    }
    test.RunFrames();
}

float MeleeReach(const Node& /*goal*/)
{
    return kMeleeDistance;
}

/// Walks onto the nearest such object, a portal or an exit, and presses the context button there; also ends when the
/// hero has fallen on the way.
void TakeByContextButton(Playtest& test, const Selector& object)
{
    constexpr float kPortalReach = 1.5F; // Metres, so that a chest beside it does not own the button.
    Pilot pilot;
    Doorway doorway(kPortalReach);
    bool taken = false;
    const auto advance = [&] {
        const std::optional<Pilot::Goal> goal = pilot.Nearest(object.FindAll());
        taken = goal && doorway.Pass(test, pilot, *goal);
        if (!taken) {
            test.RunFrames();
        }
    };
    const auto isOver = [&] {
        const bool fallen = ProjectVQ::Hero::Instance && ProjectVQ::Hero::Instance->combatUnit->GetValue("HP") <= 0;
        return Verdict{taken || fallen, pilot.Situation() + doorway.Misses()};
    };
    test.Repeat(advance, isOver, kSecondsForWalk);
    pilot.Rest();
    test.RunFrames();
}

void FightThroughFloors(Playtest& test, const Condition& condition)
{
    CrossFloors(test, LivingEnemies, MeleeReach, condition);
}

void SteerThroughFloors(Playtest& test, const Selector& object, const Condition& condition)
{
    CrossFloors(test, [&] { return object.FindAll(); }, [](const Node&) { return kArrivalDistance; }, condition);
}

/// As a player fights: with the skills and the potions too, on the way to whatever else the level asks for, such as
/// its banners, and turning only on the foes that come close while any of those is left.
void PlayThroughFloorsToward(Playtest& test, const Selector& object, const Condition& condition)
{
    constexpr float kCloseFoe = 4; // Metres, as the crow flies.
    Hands hands;
    const auto goals = [&] {
        Nodes nodes = object.FindAll();
        Nodes foes = LivingEnemies();
        if (const Ref<Node> hero = Pilot::FindHero(); hero && !nodes.empty()) {
            std::erase_if(foes, [&](const Ref<Node>& foe) {
                return Length(Flat(foe->Position() - hero->Position())) > kCloseFoe;
            });
        }
        std::ranges::copy(foes, std::back_inserter(nodes));
        return nodes;
    };
    const auto reach = [](const Node& goal) { return IsLivingEnemy(goal) ? kMeleeDistance : kArrivalDistance; };
    CrossFloors(test, goals, reach, condition, &hands);
}

void PlayThroughFloors(Playtest& test, const Condition& condition)
{
    Hands hands;
    CrossFloors(test, LivingEnemies, MeleeReach, condition, &hands);
}

/// Runs a step of the script's own words.
void Do(Playtest& test, const std::string& step)
{
    ReadStep(SplitWords(step))(test);
}

/// The place an item takes on the hero; a two-handed weapon fills the main hand and keeps the off hand.
std::string SlotOf(const ProjectVQ::Data::EquipmentData& row)
{
    return row.Position == "TwoHand" ? "MainHand" : row.Position;
}

/// How a simple player ranks gear of one place: the rarer first, then the higher level.
int Worth(const ProjectVQ::Data::EquipmentData& row, int level)
{
    constexpr int kLevelsPerRarity = 100;
    return row.Rarity * kLevelsPerRarity + level;
}

/// What the weakest item worn in a place is worth; -1 while a slot of it is free. A full place of several slots takes
/// nothing more, as the screen offers no swap there.
int WornWorth(const std::string& slot)
{
    const int slots = slot == "Talisman" ? 2 : 1;
    std::vector<int> worth;
    bool twoHanded = false;
    for (const ProjectVQ::Data::OwingEquipmentData& item : Record().GetEquipedEquipmentListCopy()) {
        const ProjectVQ::Data::EquipmentData* row = item.GetSource();
        if (row && row->ID != 0 && SlotOf(*row) == slot) {
            worth.push_back(Worth(*row, item.Level));
        }
        twoHanded = twoHanded || (row && row->Position == "TwoHand");
    }
    if (slot == "OffHand" && twoHanded) {
        return std::numeric_limits<int>::max();
    }
    if (std::cmp_less(worth.size(), slots)) {
        return -1;
    }
    return slots > 1 ? std::numeric_limits<int>::max() : std::ranges::min(worth);
}

int OwnedLevel(int id)
{
    for (const ProjectVQ::Data::OwingEquipmentData& item : Record().GetEquipmentListCopy()) {
        if (item.EquipmentSourceID == id) {
            return item.Level;
        }
    }
    return 1;
}

/// On the open equipment screen, tab by tab, taps and equips each owned item that beats the one worn in its place.
void WearBestGear(Playtest& test)
{
    constexpr int kMostChangesPerTab = 4;
    for (const std::string_view tab : {"Weapon", "OffHand", "Talisman", "Armor", "Helmet", "Pet"}) {
        Do(test, fmt::format("tap {}Tab", tab));
        for (int change = 0; change < kMostChangesPerTab; ++change) {
            const std::string cards = fmt::format("{}Page/Owned/equipment_card", tab);
            std::optional<std::size_t> best;
            int bestGain = 0;
            const Nodes found = Selector(cards).FindAll();
            for (std::size_t i = 0; i < found.size(); ++i) {
                const Ref<EquipmentCard> card = found[i]->Find<EquipmentCard>();
                const ProjectVQ::Data::EquipmentData* row = card ? card->ReferenceEquipmentData : nullptr;
                if (!row) {
                    continue;
                }
                const int gain = Worth(*row, OwnedLevel(row->ID)) - WornWorth(SlotOf(*row));
                if (gain > bestGain) {
                    best = i;
                    bestGain = gain;
                }
            }
            if (!best) {
                break;
            }
            const std::string card = fmt::format("{}#{}", cards, *best + 1);
            Do(test, "tap " + card);
            Do(test, "wait 10 frames");
            // The screen may offer no equip button for it, as for a second pet; then the tab stays as it is.
            const Nodes equip = Selector(card + "/Equip").FindAll();
            if (equip.empty() || !Shows(*equip.front())) {
                break;
            }
            Do(test, "tap " + card + "/Equip");
            Do(test, "wait 1 second");
        }
    }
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
    std::map<std::string, int, std::less<>> harmSinceReport; ///< Health taken by each, for the next report.
    std::map<std::string, int, std::less<>> fallen;          ///< The most deaths of any one of that name.
    std::map<Ref<Node>, int> deaths;                         ///< Several only for one that was raised again.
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
                (*witness)->harmSinceReport[CopyName(attacker->GetNode())] += hit.dmgStorer->Value();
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

/// The game time since the last report (or the first start), how the hero stands and who has hurt it since: for
/// figures taken by hand.
void Report(Playtest& test, const std::string& text)
{
    test.Start();
    static Slot<double> lastReport;
    const double now = Time::RealNow();
    const double spent = now - std::exchange(*lastReport, now);
    std::string hero = "no hero";
    if (const Ref<ProjectVQ::Hero> fighter = ProjectVQ::Hero::Instance) {
        const auto& stats = *fighter->combatUnit;
        hero = fmt::format("{} HP {}/{}, Attack {}, Defense {}", stats.GetValue("HP") > 0 ? "standing" : "fallen",
                           stats.GetValue("HP"), stats.GetValue("MaxHP"), stats.GetValue("Attack"),
                           stats.GetValue("Defense"));
    }
    const ProjectVQ::Data::DBData& record = Record();
    const auto level = record.GetCurrentHeroLevelDataCopy();
    std::vector<std::string> gear;
    for (const ProjectVQ::Data::OwingEquipmentData& item : record.GetEquipedEquipmentListCopy()) {
        const auto* row = item.GetSource();
        gear.push_back(fmt::format("{} {}", row ? row->Name : std::to_string(item.EquipmentSourceID), item.Level));
    }
    std::vector<std::string> harm;
    for (const auto& [name, health] : std::exchange(Watch().harmSinceReport, {})) {
        harm.push_back(fmt::format("{} {}", name, health));
    }
    fmt::print("report: {}: {:.0f} s of game time; {}; hero level {}; gold {}; wears [{}]; hurt by [{}]\n", text, spent,
               hero, level ? level->Level : 1, record.Gold(), fmt::join(gear, ", "), fmt::join(harm, ", "));
    std::fflush(stdout);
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

/// The standing enemies of a name, as a copy is named without its "(Clone)".
std::vector<Ref<ProjectVQ::Enemy>> StandingEnemiesNamed(std::string_view name)
{
    std::vector<Ref<ProjectVQ::Enemy>> named;
    for (const Ref<Node>& node : LivingEnemies()) {
        if (const Ref<ProjectVQ::Enemy> enemy = node->Find<ProjectVQ::Enemy>(); enemy && CopyName(*node) == name) {
            named.push_back(enemy);
        }
    }
    return named;
}

/// One of them has the whole of a stat, once the level has made it stronger.
Verdict EnemyHasStat(Playtest& /*test*/, const std::string& name, int amount, const std::string& stat)
{
    std::vector<int> found;
    for (const Ref<ProjectVQ::Enemy>& enemy : StandingEnemiesNamed(name)) {
        found.push_back(enemy->GetValueFromCombatUnit(stat));
    }
    return {std::ranges::find(found, amount) != found.end(),
            fmt::format("the {} standing have [{}] {}", name, fmt::join(found, ", "), stat)};
}

/// One of them reels from a blow just now.
Verdict EnemyStaggers(Playtest& /*test*/, const std::string& name)
{
    const std::vector<Ref<ProjectVQ::Enemy>> named = StandingEnemiesNamed(name);
    const bool reels = std::ranges::any_of(
        named, [](const Ref<ProjectVQ::Enemy>& enemy) { return enemy->animator && enemy->animator->IsInState("Hit"); });
    return {reels, fmt::format("none of the {} {} reels", named.size(), name)};
}

Verdict EnemyMovesAt(Playtest& /*test*/, const std::string& name, int percent)
{
    const std::vector<Ref<ProjectVQ::Enemy>> named = StandingEnemiesNamed(name);
    const bool quick = std::ranges::any_of(named, [percent](const Ref<ProjectVQ::Enemy>& enemy) {
        return enemy->animator &&
               std::lround(enemy->animator->GetFloat(ProjectVQ::Character::anim_animSpeed) * 100) == percent;
    });
    return {quick, fmt::format("none of the {} {} moves at {} percent", named.size(), name, percent)};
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
                {"play through the floors until CONDITION", PlayThroughFloors},
                {"play through the floors toward OBJECT until CONDITION", PlayThroughFloorsToward},
                {"report TEXT", Report},
                {"steer through the floors toward OBJECT until CONDITION", SteerThroughFloors},
                {"give the hero N more TEXT", GiveHero},
                {"wear the best gear", WearBestGear},
                {"take OBJECT by the context button", TakeByContextButton},
            },
        .conditions =
            {
                {"hero is at most METRES m from OBJECT", HeroIsNear},
                {"hero is at least METRES m from OBJECT", HeroIsFar},
                {"hero is at least METRES m farther from OBJECT on foot than in a straight line", HeroIsRoundAWallFrom},
                {"every enemy has fallen", EveryEnemyHasFallen},
                {"N enemies are within METRES m", EnemiesAreNear},
                {"hero has N TEXT", HeroHasStat},
                {"TEXT has hurt the hero", HasHurtTheHero},
                {"a TEXT has fallen", HasFallen},
                {"a TEXT has fallen twice", HasFallenTwice},
                {"hero has at least N TEXT", HeroHasAtLeast},
                {"hero has at most N TEXT", HeroHasAtMost},
                {"a TEXT has N TEXT", EnemyHasStat},
                {"a TEXT staggers", EnemyStaggers},
                {"a TEXT moves at N percent", EnemyMovesAt},
            },
    };
}

} // namespace playtest
