#pragma once

#include "engine/scene/component.h"

namespace ProjectVQ {

class Character;

/// The parent of the projectiles that fly free.
class BulletContainer : public engine::Component {
public:
    static inline engine::Ref<BulletContainer> Instance;

private:
    void OnWake() override { Instance = this; }
};

namespace Bullet::BulletManager {

/// Fires a pooled copy of a template from `spawnTransform`. One without a `BulletBase` is only placed and given its
/// owner. When the copy returns to the pool it leaves the owner's `myChildObjects`, if it was put there.
engine::Node& Instantiate(engine::Ref<engine::Node> original, engine::Ref<Character> owner,
                          engine::Node& spawnTransform, const engine::Vec3& lookAtPoint = {});

} // namespace Bullet::BulletManager
} // namespace ProjectVQ
