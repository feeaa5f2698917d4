/*
 * Merges two touching projectiles. The first touch claims both partners through their `merged`
 * flags, runs the events of each and fires the big projectile, if there is a template for it. The
 * two then slide to their midpoint and are destroyed there.
 */
#include "game/combat/projectiles/bullet_merger.h"

#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "game/combat/characters/hero.h"
#include "game/combat/projectiles/bullet_manager.h"
#include "game/combat/projectiles/bullet_random.h"

using namespace engine;

namespace ProjectVQ::Bullet {
namespace {

constexpr float kMergeSeconds = 0.8F;

} // namespace

ENGINE_REGISTER(BulletMerger);

void BulletMerger::Describe(Type<BulletMerger>& type)
{
    type.Field("bullet", &BulletMerger::bullet);
    type.Field("eBulletSpawner", &BulletMerger::eBulletSpawner);
    type.Field("mergeEZEvents", &BulletMerger::mergeEZEvents);
    type.Field("ease", &BulletMerger::ease);
    type.Field("bigTornadoBullet", &BulletMerger::bigTornadoBullet);
}

void BulletMerger::OnTriggerEnter(Collider& other)
{
    const Ref<BulletMerger> partner = other.GetNode().Find<BulletMerger>();
    // Both partners can report the same contact. Whichever comes second finds the flags set and
    // stops here, so one pair yields one merger.
    if (!partner || partner == Ref(this) || merged || partner->merged) {
        return;
    }
    merged = partner->merged = true;
    Node& self = GetNode();
    Node& them = partner->GetNode();
    const Vec3 middle = (self.Position() + them.Position()) / 2.0F;
    PlayMergeEvents();
    partner->PlayMergeEvents();
    if (bigTornadoBullet) {
        Node& big = BulletManager::Instantiate(bigTornadoBullet, Hero::Instance, self);
        big.SetPosition(middle);
        if (const Ref<BulletBase> fused = big.Find<BulletBase>()) {
            // Set after `Instantiate`, which clears the flag. It keeps a cloner from doubling the
            // merged projectile.
            fused->cloned = true;
        }
    }
    Tween::Move(them, middle, kMergeSeconds).Eased(ease);
    // Both tweens last equally long, so one completion serves for both nodes. The partner may be
    // gone by then, hence the test.
    Tween::Move(self, middle, kMergeSeconds).Eased(ease).OnComplete(*this, [this, partner] {
        if (partner) {
            partner->GetNode().Destroy();
        }
        GetNode().Destroy();
    });
}

} // namespace ProjectVQ::Bullet
