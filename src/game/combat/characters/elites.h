#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace ProjectVQ {

class Enemy;
class EZEvent;

/// One kind of elite.
struct EliteModiferData {
    static void Describe(engine::Type<EliteModiferData>& type);

    engine::Ref<engine::Node> modiferGameObject; ///< A template with an `EliteModifier`.
    engine::Sprite buffSprite;                   ///< Shown on the health bar.
    engine::Color spriteIconColor;
};

/// Turns its enemy into one of the kinds of elite.
class EliteModiferManager : public engine::Component {
public:
    static void Describe(engine::Type<EliteModiferManager>& type);

    void SetToEliteModel(int id);

    engine::Ref<Enemy> enemy;
    std::vector<EliteModiferData> eliteModiferDatas;

private:
    void OnDestroy() override;

    std::vector<engine::Ref<engine::Node>> modifiers;
};

/// What a kind of elite does when it appears and when it dies.
class EliteModifier : public engine::Component {
public:
    static void Describe(engine::Type<EliteModifier>& type);

    void DoAllStartEZEvents();
    void DoAllDeathEZEvents();

private:
    void OnStart() override { DoAllStartEZEvents(); }

    std::vector<engine::Ref<EZEvent>> startEZEvents;
    std::vector<engine::Ref<EZEvent>> deathEZEvents;
};

} // namespace ProjectVQ
