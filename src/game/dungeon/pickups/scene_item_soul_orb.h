#pragma once

#include "game/dungeon/pickups/scene_item_base.h"

namespace ProjectVQ {

/// Leaps from a kill, rests a moment, and then flies to the hero and into the soul bar. Orbs are pooled.
class SceneItem_SoulOrb : public SceneItemBase {
public:
    static void Describe(engine::Type<SceneItem_SoulOrb>& type);

    /// The point at `time`, from 0 to 1, of an arc that rises `height` above the straight line.
    static engine::Vec3 Parabola(const engine::Vec3& start, const engine::Vec3& end, float height, float time);

    void SetParabola(const engine::Vec3& start, const engine::Vec3& end);
    /// An orb in the air finishes its leap first.
    void SetToCollect();
    void Init();
    void OnTriggered() override { SetToCollect(); }

private:
    void OnUpdate() override;
    void Leap();
    void FlyToHero();

    engine::Ref<engine::Collider> sphereCollider;
    engine::Ref<engine::Node> shadow;
    engine::Ref<engine::Node> trailFX;
    float flySpeed = 0;   ///< Metres a second, toward the hero.
    float flyingTime = 3; ///< Seconds of the leap.

    engine::Vec3 startPoint;
    engine::Vec3 endPoint;
    float timer = 0;
    double landedTime = 0;
    bool isCollected = false;
    bool startParabola = false;
    bool canPick = false; ///< It has landed.
};

} // namespace ProjectVQ
