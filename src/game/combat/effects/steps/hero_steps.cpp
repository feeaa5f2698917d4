/*
 * Steps that move, turn, animate, transform or change the mana of the current hero. Nearly all of
 * them reach the hero through Hero::Instance at the moment they run, so it has to be set by then;
 * HeroTransformation falls back on it only when given no hero of its own. Most finish inside
 * DoEvent. The dash carries on in OnUpdate until EndDash, the move hands over to a tween that
 * switches the agent back on, and a mana change may be reversed by a delayed call.
 */
#include "game/combat/effects/steps/hero_steps.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/render/material.h"
#include "engine/render/visual.h"
#include "engine/tween/tween.h"
#include "game/combat/ai/ai_variable_bool.h"
#include "game/combat/characters/hero.h"
#include "game/combat/characters/hero_conditional_buff.h"
#include "game/combat/items/weapon.h"
#include "game/combat/statuses/status_effect.h"

using namespace engine;
using ProjectVQ::Hero;

namespace ProjectVQ {
namespace {

constexpr float kLandingSearchRadius = 10; ///< Metres.
constexpr float kDashArrival = 0.2F;       ///< Metres.
// The dash takes this avoidance priority while it runs, and EndDash puts kNormalPriority back.
constexpr int kYieldsToNobody = 0;
constexpr int kNormalPriority = 50;
constexpr float kRefundDelay = 0.2F; ///< Seconds.
constexpr char kAccentColor[] = "_Emissive_Color";

} // namespace

ENGINE_REGISTER(EMoveHeroTo);

void EMoveHeroTo::Describe(Type<EMoveHeroTo>& type)
{
    type.Extends<EZEvent>();
    type.Field("target", &EMoveHeroTo::target);
    type.Field("time", &EMoveHeroTo::time);
    type.Field("easeType", &EMoveHeroTo::easeType);
    type.Field("destination", &EMoveHeroTo::destination);
}

void EMoveHeroTo::DoEvent()
{
    Hero& hero = *Hero::Instance;
    // The agent is off while the tween writes the node's position, or both would steer the hero.
    // The completion callback captures the hero and not the step, so it reads nothing from the
    // step.
    hero.agent->SetEnabled(false);
    // With no ground inside the search radius, the destination held from before is used again.
    destination = Navigation::Nearest(target->Position(), kLandingSearchRadius).value_or(destination);
    Tween::Move(hero.GetNode(), destination, time).Eased(easeType).OnComplete([&hero] {
        hero.agent->SetEnabled(true);
    });
}

ENGINE_REGISTER(EHeroDash);

void EHeroDash::Describe(Type<EHeroDash>& type)
{
    type.Extends<EZEvent>();
    type.Field("dashLength", &EHeroDash::dashLength);
    type.Field("nextSequencialEvents", &EHeroDash::nextSequencialEvents);
    type.Field("dashTime", &EHeroDash::dashTime);
    type.Field("dashSpeed", &EHeroDash::dashSpeed);
    type.Field("targetInFrontGap", &EHeroDash::targetInFrontGap);
}

// Only starts the dash; OnUpdate steers and ends it. Without a target the hero keeps its facing
// and the range test is skipped.
void EHeroDash::DoEvent()
{
    Hero& hero = *Hero::Instance;
    if (hero.target) {
        // With a dashLength of 8, a target 9 metres away ends the dash before it starts. EndDash
        // still fires the follow-ups, so a sequence that hangs on them goes on.
        if (Distance(hero.target->Position(), hero.Position()) > dashLength) {
            EndDash();
            return;
        }
        hero.GetNode().LookAt(hero.target->Position());
    }
    dashStartTime = Time::Now();
    isDashing = hero.characterBool->isDashing = true;
    hero.agent->SetAvoidancePriority(kYieldsToNobody);
    hero.agent->SetSpeed(dashSpeed);
    hero.animator->SetFloat(Character::anim_movementSpeed, 0);
}

void EHeroDash::OnUpdate()
{
    if (!isDashing) {
        return;
    }
    Hero& hero = *Hero::Instance;
    hero.GetNode().LookAt(hero.agent->NextPosition());
    // Worked out afresh each frame, so the dash follows a target that moves.
    const Vec3 goal = PointInFrontOfTarget();
    if (hero.target) {
        hero.agent->SetDestination(goal);
    }
    // Whichever comes first ends the dash: the time limit or arrival. Arrival is measured from the
    // step's own node, not the hero's, so it relies on a node that travels with the hero;
    // otherwise dashTime is what stops it.
    if (Time::Now() > dashStartTime + dashTime || Distance(GetNode().Position(), goal) < kDashArrival) {
        EndDash();
    }
}

// Takes the point on the line from the target back to this step, targetInFrontGap short of the
// target. With the step at z 0, the target at z 10 and a gap of 1.5, that is z 8.5. Without a
// target it is the hero's own position.
Vec3 EHeroDash::PointInFrontOfTarget() const
{
    const Ref<Character> target = Hero::Instance->target;
    if (!target) {
        return Hero::Instance->Position();
    }
    return target->Position() + targetInFrontGap * Normalized(GetNode().Position() - target->Position());
}

// The flag is cleared and the agent stopped before the follow-ups fire, so a follow-up that starts
// this dash again is not undone here.
void EHeroDash::EndDash()
{
    isDashing = false;
    Hero::Instance->agent->Stop();
    Hero::Instance->agent->SetAvoidancePriority(kNormalPriority);
    DoEvents(nextSequencialEvents);
}

ENGINE_REGISTER(ERotateToTarget);

void ERotateToTarget::Describe(Type<ERotateToTarget>& type)
{
    type.Extends<EZEvent>();
    type.Field("rotSpeed", &ERotateToTarget::rotSpeed);
}

void ERotateToTarget::DoEvent()
{
    EZEvent::DoEvent();
    if (Hero& hero = *Hero::Instance; hero.target) {
        hero.RotateToward(hero.target->Position() - hero.Position(), rotSpeed);
    }
}

ENGINE_REGISTER(ESetHeroMana);

void ESetHeroMana::Describe(Type<ESetHeroMana>& type)
{
    type.Extends<EZEvent>();
    type.Field("amount", &ESetHeroMana::amount);
}

void ESetHeroMana::DoEvent()
{
    EZEvent::DoEvent();
    Hero::Instance->SetMana(amount);
    const int chance = Hero::Instance->GetValueFromCombatUnit(Const::FreeCastChance);
    // No roll is made at a chance of zero or below. At 25, a roll under 25 brings the refund.
    if (chance > 0 && Random().Int(0, 100) < chance) {
        CallAfter(kRefundDelay, [this] { Refund(); });
    }
}

// Passes the same amount with its sign turned: a cost of -20 comes back as 20, and a gift of 20 is
// taken away. The helmet's preparation events fire only if one is worn.
void ESetHeroMana::Refund() const
{
    Hero& hero = *Hero::Instance;
    hero.SetMana(-amount);
    hero.GetStatusEffect()->ManaSteal();
    if (hero.helmet) {
        DoEvents(hero.helmet->mainSpellPrepEvents);
    }
}

ENGINE_REGISTER(ESetCharacterBool);

void ESetCharacterBool::Describe(Type<ESetCharacterBool>& type)
{
    type.Extends<EZEvent>();
    type.Field("isChanneling", &ESetCharacterBool::isChanneling);
}

void ESetCharacterBool::DoEvent()
{
    if (isChanneling) {
        HeroConditionalBuff::instance->Channeling_Start();
    } else {
        HeroConditionalBuff::instance->Channeling_End();
    }
}

ENGINE_REGISTER(HeroTransformation);

void HeroTransformation::Describe(Type<HeroTransformation>& type)
{
    type.Extends<EZEvent>();
    type.Field("hero", &HeroTransformation::hero);
    type.Field("human", &HeroTransformation::human);
    type.Field("werewolf", &HeroTransformation::werewolf);
}

// Relies on OnStart having gathered the renderers. Nothing in this step turns the hero back.
void HeroTransformation::DoEvent()
{
    Owner()->animator = werewolf;
    for (const Ref<Visual>& renderer : renderers) {
        // Skips renderers that are gone since OnStart, and materials that lack the accent colour.
        if (renderer && renderer->GetMaterial().Has(kAccentColor)) {
            renderer->OwnMaterial()->SetColor(kAccentColor, kWhite);
        }
    }
    human->GetNode().SetActive(false);
}

void HeroTransformation::OnStart()
{
    renderers = Owner()->GetNode().FindAllInChildren<Visual>();
}

Ref<Hero> HeroTransformation::Owner() const
{
    return hero ? hero : Hero::Instance;
}

} // namespace ProjectVQ

ENGINE_REGISTER(EZSetSpellPoint);

void EZSetSpellPoint::Describe(Type<EZSetSpellPoint>& type)
{
    type.Extends<EZEvent>();
    type.Field("setState", &EZSetSpellPoint::setState);
    type.Field("setTo", &EZSetSpellPoint::setTo);
}

void EZSetSpellPoint::DoEvent()
{
    // Indexed by the number of setState, so the order must match SetSkillState: castPoint is 2 and
    // picks spellCastPoint. A new state needs its flag at the same place in both lists.
    constexpr bool AIVariableBool::* kFlags[] = {&AIVariableBool::spellPrepPoint, &AIVariableBool::spellStartPoint,
                                                 &AIVariableBool::spellCastPoint, &AIVariableBool::spellEndPoint,
                                                 &AIVariableBool::isTap};
    *Hero::Instance->characterBool.*At(kFlags, static_cast<int>(setState)) = setTo;
}

ENGINE_REGISTER(ESetHeroOffHandCasting);

void ESetHeroOffHandCasting::Describe(Type<ESetHeroOffHandCasting>& type)
{
    type.Extends<EZEvent>();
    type.Field("setTo", &ESetHeroOffHandCasting::setTo);
}

void ESetHeroOffHandCasting::DoEvent()
{
    // With an empty off hand the step does nothing.
    if (const Ref<Weapon> item = Hero::Instance->offHand) {
        item->castingOffhand = setTo;
    }
}

ENGINE_REGISTER(EPlayHeroAnimatorState);

void EPlayHeroAnimatorState::Describe(Type<EPlayHeroAnimatorState>& type)
{
    type.Extends<EZEvent>();
    type.Field("animState", &EPlayHeroAnimatorState::animState);
}

void EPlayHeroAnimatorState::DoEvent()
{
    Hero::Instance->animator->Play(animState);
}

ENGINE_REGISTER(ESetHeroAnimatorTrigger);

void ESetHeroAnimatorTrigger::Describe(Type<ESetHeroAnimatorTrigger>& type)
{
    type.Extends<EZEvent>();
    type.Field("reset", &ESetHeroAnimatorTrigger::reset);
    type.Field("trigger", &ESetHeroAnimatorTrigger::trigger);
}

void ESetHeroAnimatorTrigger::DoEvent()
{
    Animator& animator = *Hero::Instance->animator;
    reset ? animator.ResetTrigger(trigger) : animator.SetTrigger(trigger);
}

ENGINE_REGISTER(ESetHeroAnimatorLayerWeight);

void ESetHeroAnimatorLayerWeight::Describe(Type<ESetHeroAnimatorLayerWeight>& type)
{
    type.Extends<EZEvent>();
    type.Field("layerName", &ESetHeroAnimatorLayerWeight::layerName);
    type.Field("weight", &ESetHeroAnimatorLayerWeight::weight);
}

void ESetHeroAnimatorLayerWeight::DoEvent()
{
    // The weight goes through the off-hand item, so with none held the layer is left as it was.
    if (const Ref<Weapon> item = Hero::Instance->offHand) {
        item->SetOffHandAnimMaskWeight(weight, layerName);
    }
}

ENGINE_REGISTER(ESetHeroRenderers);

void ESetHeroRenderers::Describe(Type<ESetHeroRenderers>& type)
{
    type.Extends<EZEvent>();
    type.Field("SetTo", &ESetHeroRenderers::SetTo);
}

// Switches the visuals alone; the hero's node is not deactivated.
void ESetHeroRenderers::DoEvent()
{
    EZEvent::DoEvent();
    for (const Ref<Visual>& renderer : Hero::Instance->renderers) {
        renderer->SetEnabled(SetTo);
    }
}
