#pragma once

#include "engine/base/slot.h"
#include "game/dungeon/pickups/scene_item_base.h"

namespace ProjectVQ::Buff {
class BuffBase;
}

namespace ProjectVQ {

/// Drunk on the spot, and used up even when it cannot help.
class SceneItem_Potion : public TaggedSceneItem {
public:
    void OnTriggered() override;

private:
    void OnStart() override;
};

/// A ball that adds to the countdown of a timed level.
class SceneItem_AddTimeObject : public TaggedSceneItem {
public:
    static inline engine::Slot<engine::Event<int>> OnPickedUp;

    static void Describe(engine::Type<SceneItem_AddTimeObject>& type);

    void OnTriggered() override;

private:
    void OnEnable() override;

    int addTime = 10; ///< Seconds.
    engine::Ref<engine::Collider> sphereCollider;
};

/// A pad that gives its buff to whoever touches it.
class SceneItem_AddStats : public SceneItemBase {
public:
    static void Describe(engine::Type<SceneItem_AddStats>& type);

    void OnTriggered() override;

private:
    void OnUpdate() override;

    std::shared_ptr<Buff::BuffBase> m_buff;
    float m_aliveTime = 0; ///< Seconds, like the next.
    float m_coolDownTime = 0;
    bool m_destoryWhenTouched = false;
    engine::Ref<engine::Node> m_spawnWhenTouched;
    float m_cdTimer = 0;
};

} // namespace ProjectVQ
