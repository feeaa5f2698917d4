#pragma once

#include "engine/tween/ease.h"
#include "game/combat/effects/ez_event.h"

namespace ProjectVQ::Bullet {

class BulletRandom;

/// Fuses two wandering projectiles that touch into one big one, between them.
class BulletMerger : public engine::Component {
public:
    static void Describe(engine::Type<BulletMerger>& type);

    void PlayMergeEvents() const { DoEvents(mergeEZEvents); }

    bool merged = false; ///< It is merging, or may not merge for now.

private:
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<BulletRandom> bullet;
    engine::Ref<EZEvent> eBulletSpawner;
    EZEventList mergeEZEvents;
    engine::Ease ease = engine::Ease::OutQuad;
    engine::Ref<engine::Node> bigTornadoBullet; ///< The template of the merged projectile.
};

} // namespace ProjectVQ::Bullet
