#pragma once

#include "game/combat/effects/ez_event.h"

namespace ProjectVQ::Bullet {

class BulletBase;
class BulletRandom;

/// A zone that doubles each of the hero's projectiles that passes through it, once: a missile flies on beside its
/// double, a wanderer and its double part ways.
class BulletCloner : public engine::Component {
public:
    static void Describe(engine::Type<BulletCloner>& type);

    /// A fresh copy of the projectile's node, marked as a double and given the same owner.
    BulletBase& CloneBullet(const BulletBase& source) const;
    static void CloneBulletData(const BulletBase& source, BulletBase& clone);
    /// Moves a missile's line of flight `offset` metres to its right.
    static void OffsetXPosition(BulletBase& bullet, float offset);
    /// Stops a wanderer while it is carried to `destination`, and then lets it wander from there.
    static void MoveTornadoAway(BulletRandom& wanderer, const engine::Vec3& destination);

private:
    void OnTriggerEnter(engine::Collider& other) override;

    void CloneMissile(BulletBase& source) const;
    void CloneWanderer(BulletRandom& source) const;

    EZEventList eZEvents; ///< Run for each double.
};

} // namespace ProjectVQ::Bullet
