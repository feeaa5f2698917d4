#pragma once

#include "engine/scene/component.h"

namespace engine {
class SpriteRenderer;
}

namespace ProjectVQ {

class MinimapIcon;

/// Reveals the minimap's icons as the hero comes near them. It follows the hero; "MapFind" widens its reach.
class MiniMapManager : public engine::Component {
public:
    static inline engine::Ref<MiniMapManager> instance;

    static void Describe(engine::Type<MiniMapManager>& type);

    /// Metres within which the manager reveals icons, as it moves.
    static float RevealRadius(float mapFind);
    /// Metres within which an icon shows itself when it appears.
    static float SightRadius(float mapFind);

    void UpdateMiniMap();

    std::vector<engine::Ref<MinimapIcon>> minimapIcons; ///< Those not yet revealed.

private:
    void OnWake() override { instance = this; }
    void OnUpdate() override;

    engine::Vec3 lastUpdatePosition{};
    double lastUpdateTime = 0;
    float tempMinimapRingScale = 0;
};

/// Something marked on the minimap, hidden there until the hero has come near it.
class MinimapIcon : public engine::Component {
public:
    static void Describe(engine::Type<MinimapIcon>& type);

    void Reveal() const;

private:
    void OnStart() override;
    void OnDestroy() override;

    engine::Ref<engine::SpriteRenderer> spriteRenderer; ///< None: its own.
};

} // namespace ProjectVQ
