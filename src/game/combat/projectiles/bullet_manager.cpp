/*
 * Takes a copy of a template from the pool, places it, hands it its owner and, if it is a
 * projectile, starts its flight.
 */
#include "game/combat/projectiles/bullet_manager.h"

#include "game/combat/characters/character.h"
#include "game/combat/projectiles/bullet_base.h"
#include "game/core/resources/pooling_manager.h"

using namespace engine;

namespace ProjectVQ {

ENGINE_REGISTER(BulletContainer);

Node& Bullet::BulletManager::Instantiate(Ref<Node> original, Ref<Character> owner, Node& spawnTransform,
                                         const Vec3& lookAtPoint)
{
    Node& copy = PoolingManager::instance->GetPoolInstance(original);
    copy.Get<PoolingInstance>().onReturned = [owner, shot = Ref(copy)] {
        if (owner) {
            std::erase(owner->myChildObjects, shot);
        }
    };
    copy.SetPosition(spawnTransform.Position());
    // Position and owner come before `InitBullet`: the flight starts from where the node is, and a
    // missile's first heading depends on the target taken over from the owner.
    SetOwnerBelow(copy, owner);
    if (const Ref<BulletBase> bullet = copy.Find<BulletBase>()) {
        bullet->insObj = original;
        bullet->cloned = false; // Not at the start of a flight, which a double also has.
        bullet->LookAtPoint(spawnTransform, lookAtPoint);
        bullet->InitBullet();
    }
    return copy;
}

} // namespace ProjectVQ
