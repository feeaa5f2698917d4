#pragma once

#include "engine/scene/component.h"

#include <map>

/// Keeps the unused copies of short-lived templates (shots, hit effects, soul orbs) and hands them out again.
class PoolingManager : public engine::Component {
public:
    static inline engine::Ref<PoolingManager> instance;

    static void Describe(engine::Type<PoolingManager>& type);

    /// A copy of the template. With `autoCycle` it comes back by itself after `recycleTime` seconds. A copy that is
    /// used again keeps the parent and pose it had.
    engine::Node& GetPoolInstance(engine::Ref<engine::Node> original, bool autoCycle = false, float recycleTime = 0,
                                  bool unscaleTime = false);
    engine::Node& GetPoolInstance(engine::Ref<engine::Node> original, engine::Ref<engine::Node> parent, bool autoCycle,
                                  float recycleTime, bool unscaleTime);
    /// One of `hitFXs`, which comes back after a second.
    engine::Node& GetPoolInstance(int index);

    /// Takes back a copy of the template `index`. Returning one that is already idle does nothing.
    void BackToPool(engine::Node& go, engine::Ref<engine::Node> index);

    void RegistPoolGameObject(engine::Ref<engine::Node> original) { pools.try_emplace(original); }

    /// Trims each pool to a few idle copies, and forgets those that were destroyed.
    void DestroyNullGameObject();

    std::vector<engine::Ref<engine::Node>> hitFXs;
    std::map<engine::Ref<engine::Node>, std::vector<engine::Ref<engine::Node>>> pools; ///< Idle copies by template.
    bool usePooling = true; ///< When off, returned copies are destroyed.

private:
    void OnWake() override { instance = this; }

    engine::Node& ReuseOrCopy(engine::Ref<engine::Node> original);
};

/// Sits on every pooled copy: it knows the copy's template, and can send the copy back after a delay.
class PoolingInstance : public engine::Component {
public:
    static void Describe(engine::Type<PoolingInstance>& type);

    void SetTimer(float time, bool unscaled);
    void ForceBackToPool();

    engine::Ref<engine::Node> index; ///< The template.
    bool isBackToPool = false;       ///< The countdown runs.
    float timer = 0;                 ///< Seconds left.
    bool unscaleTime = false;
    std::function<void()> onReturned; ///< Lets its present user forget it. Called once, and then dropped.

private:
    void OnUpdate() override;
};
