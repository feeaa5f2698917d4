#pragma once

#include "game/combat/hits/hit_box.h"

namespace ProjectVQ {

class Enemy;

/// Strikes whoever enters its trigger, and sparks on walls.
class HitBox_OnTriggerEnter : public HitBox {
public:
    static void Describe(engine::Type<HitBox_OnTriggerEnter>& type);

private:
    void OnTriggerEnter(engine::Collider& other) override { Touch(other, !ignoreWorld); }

    bool ignoreWorld = false;
};

/// Strikes whoever leaves its trigger, and sparks on walls.
class HitBox_OnTriggerExit : public HitBox {
private:
    void OnTriggerExit(engine::Collider& other) override { Touch(other, true); }
};

/// Strikes whoever enters its trigger, and then everyone inside at the rate of its row.
class HitBox_DamageOverTime : public HitBox {
public:
    static void Describe(engine::Type<HitBox_DamageOverTime>& type);

    void DealDamageToTarget(engine::Ref<Character> target) override;

private:
    void OnDisable() override { targets.clear(); }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnPhysicsStep() override { DoEvents(dotEvents); }
    void OnUpdate() override;

    EZEventList dotEvents; ///< Run in every physics step.
    std::vector<engine::Ref<Character>> targets;
    double lastAttackedTime = 0;
};

/// Lightning that leaps from enemy to enemy: it strikes the nearest one in reach, then the one nearest to that, and so
/// on, once in the life of its node.
class HitBox_ChainTargets : public HitBox {
public:
    static void Describe(engine::Type<HitBox_ChainTargets>& type);

private:
    void OnStart() override;

    engine::Ref<Enemy> NearestTo(const engine::Vec3& point) const;
    void DrawLink(const engine::Vec3& from, const Enemy& to) const;

    int hitCounts = 5;                  ///< Links, each of which may strike one enemy.
    float distanceReq = 8;              ///< Metres that one link reaches.
    engine::Ref<engine::Node> chainVis; ///< The drawing of a link, with a `ChainedVisual`.
    float chainVisualLifeTime = 0.2F;   ///< Seconds.
    std::vector<engine::Ref<Enemy>> possibleTargets;
    std::vector<engine::Ref<Enemy>> targets; ///< In the order struck.
    engine::Ref<Enemy> e;
};

} // namespace ProjectVQ
