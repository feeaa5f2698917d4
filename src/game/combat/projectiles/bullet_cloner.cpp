/*
 * Doubles a projectile of the hero when it enters the zone. The touch handler picks a path by
 * component: a missile and its double end up flying side by side, a wanderer and its double are
 * carried apart and then set wandering again. Both paths mark the source, spawn and start the
 * copy, and then write the source's flight over the copy's fresh one. The shared `cloned` flag
 * keeps either of the pair from being doubled again.
 */
#include "game/combat/projectiles/bullet_cloner.h"

#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "game/combat/characters/hero.h"
#include "game/combat/projectiles/bullet_merger.h"
#include "game/combat/projectiles/bullet_missile.h"
#include "game/combat/projectiles/bullet_random.h"

using namespace engine;

namespace ProjectVQ::Bullet {
namespace {

constexpr int kCloneableLayer = 11;
constexpr float kParallelGap = 0.5F;    ///< Metres to each side of the line of a doubled missile.
constexpr float kTornadoSeparation = 2; ///< Metres that each wanderer is carried.
constexpr float kTornadoMoveSeconds = 1;

bool CanBeCloned(const BulletBase& bullet)
{
    // With no hero in the scene both sides could be null, so the owner is tested before it is
    // compared.
    return !bullet.cloned && bullet.Owner && bullet.Owner == Hero::Instance;
}

} // namespace

ENGINE_REGISTER(BulletCloner);

void BulletCloner::Describe(Type<BulletCloner>& type)
{
    type.Field("eZEvents", &BulletCloner::eZEvents);
}

void BulletCloner::OnTriggerEnter(Collider& other)
{
    Node& body = other.GetNode();
    if (body.Layer() != kCloneableLayer) {
        return;
    }
    if (const Ref<BulletMissile> missile = body.Find<BulletMissile>()) {
        const auto* boomerang = dynamic_cast<const BulletBoomerang*>(missile.Get());
        // A boomerang on its way back is left alone; one still flying out is doubled like any
        // other missile.
        if (CanBeCloned(*missile) && !(boomerang && boomerang->startBoomerangEnd)) {
            CloneMissile(*missile);
        }
    } else if (const Ref<BulletRandom> wanderer = body.Find<BulletRandom>(); wanderer && CanBeCloned(*wanderer)) {
        CloneWanderer(*wanderer);
    }
}

void BulletCloner::CloneMissile(BulletBase& source) const
{
    source.cloned = true;
    BulletBase& clone = CloneBullet(source);
    SetOwnerBelow(clone.GetNode(), source.Owner);
    clone.InitBullet();
    // This must follow `InitBullet`, which sets a fresh heading that would otherwise replace the
    // copied one.
    CloneBulletData(source, clone);
    // Half a metre each way leaves the two lines one metre apart, with the old line midway.
    OffsetXPosition(source, -kParallelGap);
    OffsetXPosition(clone, kParallelGap);
}

void BulletCloner::CloneWanderer(BulletRandom& source) const
{
    source.cloned = true;
    auto& clone = dynamic_cast<BulletRandom&>(CloneBullet(source));
    clone.InitBullet();
    CloneBulletData(source, clone);
    const Vec3 from = source.GetNode().Position();
    // The direction is the world's forward, not the wanderer's own. Carried 2 metres each in
    // opposite directions, the pair ends 4 metres apart.
    const Vec3 apart = kForward * kTornadoSeparation;
    MoveTornadoAway(source, from + apart);
    MoveTornadoAway(clone, from - apart);
}

BulletBase& BulletCloner::CloneBullet(const BulletBase& source) const
{
    BulletBase& clone = *Spawn(Ref<BulletBase>(const_cast<BulletBase*>(&source)));
    clone.cloned = true;
    clone.insObj = nullptr; // It came from no pool, and is destroyed at its end.
    DoEvents(eZEvents);
    for (const auto& settable : clone.GetNode().FindAllInChildren<IOwnerSettable>(Search::Active)) {
        settable->SetOwner(source.Owner);
    }
    return clone;
}

void BulletCloner::CloneBulletData(const BulletBase& source, BulletBase& clone)
{
    clone.CopyFlight(source);
}

void BulletCloner::OffsetXPosition(BulletBase& bullet, float offset)
{
    bullet.ShiftSideways(offset);
}

void BulletCloner::MoveTornadoAway(BulletRandom& wanderer, const Vec3& destination)
{
    // The pause lasts until the tween completes, so that wandering does not compete with it for
    // the position. Only then is a new destination chosen, from the place reached.
    wanderer.pause = true;
    const Ref<BulletMerger> merger = wanderer.GetNode().Find<BulletMerger>();
    if (merger) {
        merger->merged = true; // It cannot merge while it is carried.
    }
    Tween::Move(wanderer.GetNode(), destination, kTornadoMoveSeconds).OnComplete(wanderer, [&wanderer, merger] {
        if (merger) {
            merger->merged = false;
        }
        wanderer.pause = false;
        wanderer.ChangeDestination();
    });
}

} // namespace ProjectVQ::Bullet
