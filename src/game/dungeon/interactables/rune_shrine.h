#pragma once

#include "game/dungeon/pickups/scene_item_base.h"

namespace engine {
class ParticleSystem;
}

namespace ProjectVQ {

/// A stone in a dungeon that opens the rune screen when the hero walks up to it.
class RuneShrine : public SceneItemBase {
public:
    static void Describe(engine::Type<RuneShrine>& type);

    void OnTriggered() override;
    void ShowUI();

private:
    bool m_spawned = false; ///< The rune screen's list of owned runes has been refreshed once.
    engine::Ref<engine::ParticleSystem> pfx;
};

/// A bubble that pops, flattening itself, the first time the hero walks into it.
class SafeBubbles : public engine::Component {
public:
    static void Describe(engine::Type<SafeBubbles>& type);

    bool playerEntered = false;

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace ProjectVQ
