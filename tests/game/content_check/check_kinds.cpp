/*
 * Compares the classes that content is able to name with those that opened content really makes,
 * and reports where the two disagree with a list of excuses. One step makes an object of each
 * registered type and sorts it into a family; another follows file references from the opened
 * files and keeps the classes made in the files it reaches. The last step matches both results
 * with the excuses by class name. The uses must be gathered from the content files first, since
 * empty ones put no class in play.
 */
#include "engine/animation/state_behavior.h"
#include "engine/behavior/behavior_task.h"
#include "engine/reflect/registry.h"
#include "game/combat/abilities/calculator.h"
#include "game/combat/abilities/special_ability_commands.h"
#include "game/combat/abilities/special_ability_conditions.h"
#include "game/combat/buffs/buff_base.h"
#include "game/combat/effects/ez_event.h"
#include "game/combat/effects/ez_event_trigger.h"
#include "game/combat/effects/special/beam_helpers.h"
#include "game/combat/effects/special/gravity_pull.h"
#include "game/combat/hits/contact_boxes.h"
#include "game/combat/hits/hit_box.h"
#include "game/combat/hits/hit_box_gain_buff.h"
#include "game/combat/hits/spell_modifiers.h"
#include "game/combat/hits/stretching_hit_box.h"
#include "game/combat/projectiles/bullet_base.h"
#include "game/combat/projectiles/bullet_cloner.h"
#include "game/combat/projectiles/bullet_hole.h"
#include "game/combat/projectiles/bullet_merger.h"
#include "game/combat/projectiles/bullet_spawner.h"
#include "game/combat/projectiles/flower_spawner.h"
#include "game/combat/projectiles/orbit.h"
#include "tests/game/content_check/checks.h"

namespace tests::check {
namespace {

using namespace ProjectVQ;
using namespace ProjectVQ::Bullet;
using namespace ProjectVQ::Buff;
using namespace ProjectVQ::Calculator;
using namespace ProjectVQ::Data;
using namespace ProjectVQ::Data::SpecialAbilityCommand::Condition;

// Tries a dynamic_cast to each listed class and stops at the first that succeeds, so a class
// derived from a listed one counts as well. An empty list gives false.
template <class... Families>
bool IsOneOf(const engine::Configurable& object)
{
    return (... || (dynamic_cast<const Families*>(&object) != nullptr));
}

/// Classes that content names, known by what they derive from or, where a family has no base of its own, by name.
struct Family {
    // Put before the class name in a finding, as in "buff" followed by the name of the class.
    std::string_view name;
    // A plain pointer to one instantiation of IsOneOf, which lets the whole table be constexpr.
    bool (*holds)(const engine::Configurable&);
};

// The order matters: the search takes the first family that holds an object, so a class that fits
// two rows is listed once, under the upper one. A class that fits no row is not checked for use at
// all.
constexpr std::array kFamilies{
    Family{"hit-box variant",
           &IsOneOf<HitBox, HitBox_GainBuff, StretchingHitBox, AnimatedHitBox, OnHitGainStats, ChainedVisual>},
    Family{"projectile kind",
           &IsOneOf<BulletBase, BulletSpawner, FlowerSpawner, BulletCloner, BulletMerger, Orbit, BulletHole>},
    Family{"buff", &IsOneOf<BuffBase>},
    Family{"ability command", &IsOneOf<SpecialAbilityCommandData>},
    Family{"ability condition", &IsOneOf<SpecialAbilityConditionBase>},
    Family{"calculator", &IsOneOf<CalculatorBase>},
    Family{"spell modifier", &IsOneOf<SpellMechanicModifier, SpecialMechanic>},
    Family{"effect step", &IsOneOf<EZEvent, EZEventTrigger, PlayAnimEventOnEnable, PlayAnimEventWithTrigger,
                                   GravityPull, LightningStrike, LightningSizeController, ArcaneBeam>},
    Family{"state behaviour", &IsOneOf<engine::StateBehavior>},
    Family{"tree task", &IsOneOf<engine::BehaviorTask>},
};

// Kinds that no shipped content should use, each for its reason.
constexpr std::string_view kNoBehaviour = "it carries settings and does nothing with them";

// Kinds that fit this game but that no shipped content uses yet. Each use takes its kind off this list.
constexpr std::string_view kTreeTask = "not used yet: the enemies' trees are sequences and selectors of the chase, "
                                       "attack, flee and summon tasks";
constexpr std::string_view kItemTree = "not used yet: no shipped item runs a tree of its own; items cast through their "
                                       "animation states and effect steps";
constexpr std::string_view kCalculator =
    "not used yet: every shipped amount is one stat, one constant, a product or a quotient";
constexpr std::string_view kByClips = "props and effects move by their clips";
constexpr std::string_view kStateBehaviour = "not used yet: the shipped animation states time their steps, hit-box "
                                             "resets, turns and dashes with other behaviours";

// Names are matched exactly with those the type registry gives. A renamed or misspelled class
// therefore shows up twice: the class itself lacks an excuse if nothing makes it, and the old
// entry names no kind.
constexpr std::array kExcused{
    Excused{"AnimatedHitBox", "shown on a test floor only: on a shipped blow its growing box changed the timing that "
                              "the warden's fight relies on"},
    Excused{"EnableAiBehavior", "it switches an alert enemy back on, and nothing in this game leaves an alert enemy "
                                "switched off"},
    Excused{"NTEventBase", "the base of the timed state behaviours: on its own it only resets the hit boxes as its "
                           "state ends, which every attack state's own behaviour already does"},
    Excused{"NTEventHitbox", kNoBehaviour},
    Excused{"Snowball", "it rolls with the hero's stick, so no enemy can carry it, and no item is a snowball skill"},

    Excused{"SetTarget", kTreeTask},

    Excused{"CharacterEquipmentBoolCompare", kItemTree},
    Excused{"CheckAnimatorState", kItemTree},
    Excused{"CheckMana", kItemTree},
    Excused{"CheckSpellPoint", kItemTree},
    Excused{"CompareInputBool", kItemTree},
    Excused{"SetSpellPoint", kItemTree},

    Excused{"Calculator_Add", kCalculator},
    Excused{"Calculator_Minus", kCalculator},

    Excused{"EHeroDash", "it rushes at the hero's target, which the hero keeps only within its weapon's reach, 3 m "
                         "for a blade: a dash of a metre or so, which no skill wants"},
    Excused{"EMoveHeroTo", "nothing carries the hero out of the player's hand; the lesson leads by hints and a seal"},
    Excused{"ESetCharacterBool", "no skill is channelled, so nothing starts or ends a channelling"},
    Excused{"ESetHeroAnimatorLayerWeight", "an off-hand item raises and lowers its arm's layer itself"},
    Excused{"ESetHeroOffHandCasting", "an off-hand item marks its own cast"},
    Excused{"ESetHeroRenderers", "no skill hides the hero's body"},
    Excused{"HeroTransformation", "no hero has a second shape to turn into"},

    Excused{"EAddExplosionForce", "a breakable scatters its pieces with its own force; a second push would double it"},
    Excused{"EBackToPool", "pooled copies come back by their own timers or at a shot's end; the one copy that a step "
                           "removes, the storm chain, strikes only as it starts and so must not be reused"},
    Excused{"EDoorSwitch", "no floor or scene has a door: floors are open halls joined by exits"},
    Excused{"ERotateTo", kByClips},
    Excused{"ESetLocalPosition", kByClips},
    Excused{"ESetParent", kByClips},
    Excused{"ESetRigidbody", "no prop holds bodies that fall later; broken pieces are loose from the start"},
    Excused{"ESpawnEnemy", "summons rise out of a grave, so that the player sees them come"},

    Excused{"DisableAnimatorRotation", kStateBehaviour},
    Excused{"ForceMove", kStateBehaviour},
    Excused{"NTEventSetSpellPoint", kStateBehaviour},
    Excused{"NTEventTimeRange", kStateBehaviour},
};

} // namespace

// Sorts by what an object really is, not by its name, so a newly registered class that derives
// from a listed base joins the check without a change here.
std::vector<Kind> KindsContentCanName()
{
    std::vector<Kind> kinds;
    for (const engine::TypeInfo* type : engine::Types::All()) {
        std::unique_ptr<engine::Configurable> object;
        try {
            // The object exists only to be tested by the casts and is destroyed at the end of each
            // turn. Any standard exception from making it leaves the type out.
            object = type->Create();
        } catch (const std::exception&) {
            continue; // Abstract: content names only what can be made.
        }
        const auto family = std::ranges::find_if(kFamilies, [&object](const Family& f) { return f.holds(*object); });
        if (family != kFamilies.end()) {
            kinds.push_back({type->Name(), family->name});
        }
    }
    return kinds;
}

// Gives each class in play with one place that makes it, as "file.yaml:line". A class made only in
// files that no opened file leads to is left out, so such a file does not count as use.
std::map<std::string, std::string, std::less<>> KindsInPlay(const Uses& uses)
{
    // Holds the files already followed; those still waiting are in the list below, which may name
    // a file more than once.
    std::set<std::string, std::less<>> reached;
    std::vector<std::string> next(uses.opened.begin(), uses.opened.end());
    while (!next.empty()) {
        std::string file = std::move(next.back());
        next.pop_back();
        // Ends the walk when files name each other. If a names b and b names a, a is taken, then
        // b, then a once more, and this time the insert fails and its references are not queued
        // again.
        if (!reached.insert(file).second) {
            continue;
        }
        // A file without an entry names no others, so the walk simply ends there.
        if (const auto named = uses.refers.find(file); named != uses.refers.end()) {
            next.insert(next.end(), named->second.begin(), named->second.end());
        }
    }
    std::map<std::string, std::string, std::less<>> inPlay;
    for (const Making& making : uses.made) {
        // Both sides are paths without ".yaml": it is cut off when a making is noted and put back
        // only for the text below.
        if (reached.contains(making.file)) {
            inPlay.try_emplace(making.kind, fmt::format("{}.yaml:{}", making.file, making.line));
        }
    }
    return inPlay;
}

std::span<const Excused> ExcusedKinds()
{
    // The array has static storage, so the span stays valid after the return.
    return kExcused;
}

// Each kind must be either made or excused, but not both. The list of excuses is passed in rather
// than read from the table above, so the rules work on whatever lists the caller gives.
void CheckKinds(Findings& findings, const std::vector<Kind>& kinds,
                const std::map<std::string, std::string, std::less<>>& made, std::span<const Excused> excused)
{
    for (const Kind& kind : kinds) {
        // Both lookups go by class name alone; the family serves only the wording of a finding.
        const auto excuse = std::ranges::find(excused, kind.name, &Excused::kind);
        const auto use = made.find(kind.name);
        const std::string where = fmt::format("{} {}", kind.family, kind.name);
        // Of the four cases two are faults: neither made nor excused, and both at once. A kind
        // that is made without an excuse, or excused without being made, passes silently.
        if (use == made.end() && excuse == excused.end()) {
            findings.Add(FaultKind::UnusedKind, where,
                         "no shipped content makes one: use it where a player sees it, or give the reason it is "
                         "left unused in the list of excused kinds");
        } else if (use != made.end() && excuse != excused.end()) {
            findings.Add(FaultKind::UnusedKind, where,
                         fmt::format("it is excused as unused, yet {} makes one: take it off the list", use->second));
        }
    }
    // The loop above goes through kinds, so it cannot notice an excuse whose class is gone. This
    // one goes the other way and reports each such entry. With no kinds at all, every excuse is
    // reported.
    for (const Excused& excuse : excused) {
        if (std::ranges::none_of(kinds, [&excuse](const Kind& kind) { return kind.name == excuse.kind; })) {
            findings.Add(FaultKind::UnusedKind, std::string(excuse.kind),
                         "it is excused as unused, but content can name no such kind");
        }
    }
}

} // namespace tests::check
