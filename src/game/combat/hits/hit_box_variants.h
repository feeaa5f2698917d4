#pragma once

#include "game/combat/hits/hit_box.h"

namespace ProjectVQ {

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

} // namespace ProjectVQ
