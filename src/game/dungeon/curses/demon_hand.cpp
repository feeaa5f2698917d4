/*
 * Moves a node towards the hero on the physics step and slams once it has stayed within reach long
 * enough. A slam runs from Attack to the slam animator, then through AttackPoint, registered as an
 * action, to ResetAttack, which lets the chase resume. The flags isAttacking and inRange carry the
 * state between these calls.
 */
#include "game/dungeon/curses/demon_hand.h"

#include "engine/animation/animator.h"
#include "engine/base/time.h"
#include "engine/tween/tween.h"
#include "game/combat/characters/hero.h"

using namespace engine;

namespace ProjectVQ {

namespace {

constexpr float kReach = 0.1F;      ///< Metres from the hero that count as over it.
constexpr float kLockOnTime = 0.2F; ///< Seconds over the hero before the slam.
constexpr float kWindUpSeconds = 0.5F;
constexpr float kWindUpStrength = 0.2F;

} // namespace

ENGINE_REGISTER(DemonHand);

void DemonHand::Describe(Type<DemonHand>& type)
{
    type.Field("speed", &DemonHand::speed);
    type.Field("startWait", &DemonHand::startWait);
    type.Field("intervalTime", &DemonHand::intervalTime);
    type.Field("animationRoot", &DemonHand::animationRoot);
    type.Field("slamAnimator", &DemonHand::slamAnimator);
    type.Field("animator", &DemonHand::animator);
    type.Field("attackEZEvents", &DemonHand::attackEZEvents);
    type.Field("setToIdleEZEvents", &DemonHand::setToIdleEZEvents);
    type.Action("AttackPoint", &DemonHand::AttackPoint);
    type.Action("ResetAttack", &DemonHand::ResetAttack);
}

void DemonHand::OnPhysicsStep()
{
    // The step that brings the wait to zero or below still returns, so the chase begins one step
    // later.
    if (startWait > 0) {
        startWait -= Time::kPhysicsStep;
        return;
    }
    if (!Hero::Instance) {
        return;
    }
    Node& self = GetNode();
    const Vec3 hero = Hero::Instance->Position();
    if (!isAttacking) {
        self.SetPosition(MoveTowards(self.Position(), hero, speed * Time::kPhysicsStep));
    }
    const float distance = Distance(self.Position(), hero);
    if (distance <= kReach && !isAttacking) {
        // The first step within reach only notes the time. Entered at 10.0, the slam starts on the
        // first step after 10.2, provided the hero stays within reach.
        if (!inRange) {
            inRange = true;
            lockOnStartTime = Time::Now();
        } else if (Time::Now() - lockOnStartTime > kLockOnTime) {
            Attack();
        }
    }
    if (inRange && distance > kReach) {
        inRange = false;
    }
}

void DemonHand::Attack()
{
    // Holds the hand in place and blocks a second slam until ResetAttack clears it.
    isAttacking = true;
    Tween::ShakePosition(*animationRoot, kWindUpStrength, kWindUpSeconds);
    slamAnimator->SetTrigger("Attack");
}

void DemonHand::AttackPoint()
{
    DoEvents(attackEZEvents);
    CallAfter(intervalTime, [this] { ResetAttack(); });
}

void DemonHand::ResetAttack()
{
    DoEvents(setToIdleEZEvents);
    slamAnimator->SetTrigger("Default");
    isAttacking = false;
    // Makes a hand that is still over the hero lock on afresh; with the old start time it would
    // slam again at once.
    inRange = false;
}

} // namespace ProjectVQ
