#pragma once

#include "engine/scene/component.h"

namespace ProjectVQ {
class ESpawnBullet;
}

/// Makes every enemy inside its trigger a fire point of a shooting step, and marks it with its target ring.
class AddSpawnPointOnTriggerEnter : public engine::Component {
public:
    static void Describe(engine::Type<AddSpawnPointOnTriggerEnter>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Ref<ProjectVQ::ESpawnBullet> ESpawnBullet;
};
