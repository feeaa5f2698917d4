#pragma once

#include "game/dungeon/pickups/scene_item_base.h"

namespace engine {
class ParticleSystem;
}

namespace ProjectVQ {

/// What a pile is worth in a level of that monster percentage, with the run's bonus multiplier.
int RollGoldAmount(int enhancePercentage, int bonus);
int RollHammerAmount(int enhancePercentage, int bonus);

class SceneItem_Gold : public TaggedSceneItem {
public:
    static void Describe(engine::Type<SceneItem_Gold>& type);

    void OnTriggered() override;

    int amount = 0;
    bool dropByGoldFind = false;

private:
    void OnStart() override;
    void BecomeCollectable();

    float delayCollectTime = 0; ///< Seconds for which the pile is only seen.
    engine::Ref<engine::Collider> sphereCollider;
    engine::Ref<engine::ParticleSystem> dropGoldPFX; ///< Throws one coin for each piece of gold.
    bool isCollected = false;
};

/// Players know hammers as shards.
class SceneItem_Hammer : public TaggedSceneItem {
public:
    void OnTriggered() override;

    int amount = 0;

private:
    void OnStart() override;
};

class SceneItem_Key : public TaggedSceneItem {
public:
    void OnTriggered() override;

private:
    void OnStart() override;
};

} // namespace ProjectVQ
