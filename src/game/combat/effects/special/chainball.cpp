/*
 * Swings a ball around the hero and throws it on demand. OnUpdate keeps the node on the hero,
 * turns the pivot and raises currentSpinSpeed up to the maximum. DoEvent reads that speed to
 * choose a weak or a full smash, then zeroes it and schedules Return, which in turn schedules
 * ResumeSpinning. The steps are tied together by delays, so the timing constants depend on each
 * other.
 */
#include "game/combat/effects/special/chainball.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/visual.h"
#include "engine/tween/tween.h"
#include "game/combat/characters/hero.h"

using namespace engine;

namespace ProjectVQ {
namespace {

constexpr float kBallHeight = 1.12F;  ///< Metres above the hero's feet.
constexpr float kWindUpBehind = 3;    ///< Metres behind the hero that a smash starts from.
constexpr float kWeakReach = 6;       ///< Metres.
constexpr float kSwingSeconds = 0.2F; ///< Out, and back again.
// Longer than kSwingSeconds, so the outward move has ended before the return starts moving the
// same ball.
constexpr float kReturnAfter = 0.25F; ///< Seconds after the smash began.
constexpr float kBurstSeconds = 3;
constexpr float kRestingSpinShare = 0.5F;
constexpr char kSpinParameter[] = "SpinningBallSpeed";
constexpr char kGlowKeyword[] = "_EMISSION";

} // namespace

ENGINE_REGISTER(Chainball);

void Chainball::Describe(Type<Chainball>& type)
{
    type.Extends<EZEvent>();
    type.Field("hero", &Chainball::hero);
    type.Field("pivot", &Chainball::pivot);
    type.Field("chainBallXPostion", &Chainball::chainBallXPostion);
    type.Field("smallPFX", &Chainball::smallPFX);
    type.Field("bigExplodePFX", &Chainball::bigExplodePFX);
    type.Field("smeshDistance", &Chainball::smeshDistance);
    type.Field("animator", &Chainball::animator);
    type.Field("xDistance", &Chainball::xDistance);
    type.Field("spinAcceleration", &Chainball::spinAcceleration);
    type.Field("mixSpinSpeed", &Chainball::mixSpinSpeed);
    type.Field("maxSpinSpeed", &Chainball::maxSpinSpeed);
    type.Field("maxFX", &Chainball::maxFX);
    type.Field("renderer", &Chainball::renderer);
    type.Field("sphereCollider", &Chainball::sphereCollider);
    type.Field("superSpecialAttackColSize", &Chainball::superSpecialAttackColSize);
    type.Field("specialAttackColSize", &Chainball::specialAttackColSize);
    type.Field("normalAttackColSize", &Chainball::normalAttackColSize);
}

Ref<Hero> Chainball::Owner() const
{
    return hero ? hero : Hero::Instance;
}

const Node& Chainball::Model() const
{
    // Owner must not be empty here; callers check it first.
    const Hero& owner = *Owner();
    return owner.animatorRoot ? *owner.animatorRoot : owner.GetNode();
}

void Chainball::OnStart()
{
    currentSpinSpeed = mixSpinSpeed;
    GetNode().SetParent(nullptr); // It circles the hero, and would turn with the hero's body.
}

void Chainball::OnUpdate()
{
    const Ref<Hero> owner = Owner();
    if (!owner) {
        return;
    }
    // The node has no parent after OnStart, so it has to be moved to the hero on each update.
    GetNode().SetPosition(owner->Position());
    if (pivot) {
        // Multiplying from the left turns the pivot about the world's up axis, whatever its own
        // tilt. At 360 degrees a second, an update of 0.02 seconds turns it by 7.2 degrees.
        pivot->SetRotation(AngleAxis(currentSpinSpeed * Time::Delta(), kUp) * pivot->Rotation());
        pivot->SetLocalPosition({});
    }
    if (currentSpinSpeed < maxSpinSpeed) {
        // The last step may carry the speed past the maximum, which the full-speed tests allow for
        // by comparing with at least.
        currentSpinSpeed += spinAcceleration * Time::Delta();
        SetSpinParameter(currentSpinSpeed / maxSpinSpeed);
    } else {
        ShowFullSpeed(true);
    }
}

void Chainball::DoEvent()
{
    const Ref<Hero> owner = Owner();
    if (!owner || !chainBallXPostion) {
        return;
    }
    // The speed is judged before it is zeroed below, and the completion callback captures the
    // result, so the burst matches the smash that was started.
    const float speed = currentSpinSpeed;
    const bool full = speed >= maxSpinSpeed;
    const Node& model = Model();
    const Vec3 lift = kUp * kBallHeight;
    // The ball jumps behind the hero at once, so that the smash sweeps through the hero's position
    // and on ahead.
    chainBallXPostion->SetPosition(model.Position() - model.Forward() * kWindUpBehind + lift);

    // The target gives only the direction. The reach is fixed by the kind of smash, so the ball
    // may stop short of the target or pass it.
    const Vec3 aim = owner->target ? owner->target->Position() - model.Position() : model.Forward();
    if (sphereCollider) {
        sphereCollider->SetRadius(full ? superSpecialAttackColSize : specialAttackColSize);
    }
    // With a smeshDistance of 10, a full smash lands 10 metres along the aim and a weak one 6,
    // both lifted by 1.12.
    const Vec3 smashPoint = model.Position() + Normalized(aim) * (full ? smeshDistance : kWeakReach) + lift;
    if (bigExplodePFX) {
        bigExplodePFX->SetPosition(smashPoint);
    }
    Tween::Move(*chainBallXPostion, smashPoint, kSwingSeconds).OnComplete(*this, [this, full, smashPoint] {
        if (const Ref<Node> burst = full ? bigExplodePFX : smallPFX) {
            Spawn(burst, {.position = smashPoint})->DestroyAfter(kBurstSeconds);
        }
    });
    currentSpinSpeed = 0;
    // The hero may be gone by the time this runs, so Return checks for the owner again.
    CallAfter(kReturnAfter, [this] { Return(); });
}

void Chainball::Return()
{
    const Ref<Hero> owner = Owner();
    if (!owner || !chainBallXPostion) {
        return;
    }
    // Worked out from where the hero stands now, not from where the smash began.
    const Vec3 rest = owner->Position() - Model().Forward() * xDistance + kUp * kBallHeight;
    Tween::Move(*chainBallXPostion, rest, kSwingSeconds).OnComplete(*this, [this, rest] {
        chainBallXPostion->SetPosition(rest);
        if (sphereCollider) {
            // The circling radius comes back only once the ball is at rest, so the smash radius
            // also covers the way back.
            sphereCollider->SetRadius(normalAttackColSize);
        }
    });
    // Spinning resumes about 0.45 seconds after the smash began: 0.25 until the return, then 0.2
    // for the way back.
    CallAfter(kSwingSeconds, [this] { ResumeSpinning(); });
}

void Chainball::ResumeSpinning()
{
    currentSpinSpeed = mixSpinSpeed;
    // The glow and the full-speed effect stay on through a full smash and go out here.
    ShowFullSpeed(false);
    SetSpinParameter(kRestingSpinShare);
}

void Chainball::ShowFullSpeed(bool shown) const
{
    if (maxFX) {
        maxFX->SetActive(shown);
    }
    if (renderer) {
        renderer->OwnMaterial()->SetKeyword(kGlowKeyword, shown);
    }
}

void Chainball::SetSpinParameter(float share) const
{
    if (animator) {
        animator->SetFloat(kSpinParameter, share);
    }
}

} // namespace ProjectVQ
