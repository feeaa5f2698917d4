/*
 * Runs two hero effects over many frames: a spin that drives the hero forward and drains mana, and
 * a launcher that turns about a followed node. DoEvent starts either one and OnUpdate carries it
 * on. The spin ends through StopEvent, which OnUpdate calls once the mana is gone; the launcher is
 * switched off when its duration has passed since the latest DoEvent.
 */
#include "game/combat/effects/special/whirlwind.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "game/combat/ai/ai_variable_bool.h"
#include "game/combat/characters/hero.h"
#include "game/combat/effects/steps/combat_steps.h"

using namespace engine;

namespace ProjectVQ {
namespace {

constexpr char kExitTrigger[] = "ExitWhirlwind";
constexpr int kPushThrough = 0; ///< Avoidance priority: others make way.
constexpr int kNormalPriority = 50;
constexpr float kStride = 1;      ///< Metres ahead that the hero heads for.
constexpr float kGroundReach = 1; ///< Metres within which that point must have ground.

} // namespace

ENGINE_REGISTER(Whirlwind);
ENGINE_REGISTER(SpiralOfKnives);

void Whirlwind::Describe(Type<Whirlwind>& type)
{
    type.Extends<EZEvent>();
    type.Field("manaRate", &Whirlwind::manaRate);
    type.Field("hero", &Whirlwind::hero);
    type.Field("bullet", &Whirlwind::bullet);
}

Ref<Hero> Whirlwind::Owner() const
{
    return hero ? hero : Hero::Instance;
}

void Whirlwind::DoEvent()
{
    const Ref<Hero> owner = Owner();
    if (!owner) {
        return;
    }
    // A trigger left pending by an earlier StopEvent would otherwise end the new spin at once.
    if (owner->animator) {
        owner->animator->ResetTrigger(kExitTrigger);
    }
    if (owner->agent) {
        owner->agent->SetAvoidancePriority(kPushThrough);
    }
    isActive = true;
    if (bullet) {
        bullet->SetActive(true);
    }
}

void Whirlwind::OnUpdate()
{
    const Ref<Hero> owner = Owner();
    if (!isActive || !owner) {
        return;
    }
    owner->SetMana(-manaRate * Time::Delta());
    const Vec3 ahead = owner->Position() + owner->GetNode().Forward() * kStride;
    // With no ground near the point, the agent keeps its last destination.
    if (owner->agent && Navigation::Nearest(ahead, kGroundReach)) {
        owner->agent->SetDestination(ahead);
    }
    // Read after this frame's cost is taken, so the spin stops in the very frame that uses up the
    // mana.
    if (owner->GetValueFromCombatUnit(Const::Mana) <= 0) {
        StopEvent();
    }
}

void Whirlwind::StopEvent()
{
    isActive = false;
    if (bullet) {
        bullet->SetActive(false);
    }
    // The flag and the bullet are already off here, so the spin ends even when there is no hero
    // left to restore.
    const Ref<Hero> owner = Owner();
    if (!owner) {
        return;
    }
    if (owner->agent) {
        owner->agent->SetAvoidancePriority(kNormalPriority);
    }
    owner->characterBool->spellCastPoint = false;
    if (owner->animator) {
        owner->animator->SetTrigger(kExitTrigger);
    }
}

void SpiralOfKnives::Describe(Type<SpiralOfKnives>& type)
{
    type.Extends<EZEvent>();
    type.Field("hero", &SpiralOfKnives::hero);
    type.Field("rotSpeed", &SpiralOfKnives::rotSpeed);
    type.Field("bulletLauncher", &SpiralOfKnives::bulletLauncher);
    type.Field("activeDuration", &SpiralOfKnives::activeDuration);
    type.Field("fanOfKnives", &SpiralOfKnives::fanOfKnives);
}

Ref<Node> SpiralOfKnives::Followed() const
{
    if (hero) {
        return hero;
    }
    return Hero::Instance ? Ref(Hero::Instance->GetNode()) : nullptr;
}

void SpiralOfKnives::DoEvent()
{
    if (fanOfKnives) {
        fanOfKnives->DoEvent();
    }
    startTime = Time::Now();
    if (const Ref<Node> followed = Followed()) {
        GetNode().SetRotation(followed->Rotation());
    }
    if (bulletLauncher) {
        bulletLauncher->SetActive(true);
    }
}

void SpiralOfKnives::OnUpdate()
{
    // The position follows even between firings; the rotation is copied only in DoEvent and then
    // runs on by itself.
    if (const Ref<Node> followed = Followed()) {
        GetNode().SetPosition(followed->Position());
    }
    if (!bulletLauncher || !bulletLauncher->IsActiveSelf()) {
        return;
    }
    GetNode().SetRotation(AngleAxis(rotSpeed * Time::Delta(), kUp) * GetNode().Rotation());
    // A new firing moves startTime: with a duration of 5, firings at 10 s and 13 s keep the
    // launcher on until 18 s.
    if (Time::Now() > startTime + activeDuration) {
        bulletLauncher->SetActive(false);
    }
}

} // namespace ProjectVQ
