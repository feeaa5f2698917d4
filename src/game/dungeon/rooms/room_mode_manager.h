#pragma once

#include "engine/scene/layers.h"
#include "game/dungeon/boss_health_bar.h"

/// A dungeon played room by room: its boss's health bar, and the portal home once the boss has fallen.
class RoomModeManager : public BossHealthBar {
public:
    enum class RoomType { normalRoom, bossRoom };

    static inline engine::Ref<RoomModeManager> instance;

    static void Describe(engine::Type<RoomModeManager>& type);

    void BossDefeated(engine::Ref<engine::Node> parent, const engine::Vec3& defeatPoint);
    /// The layers are not heeded: any walkable point will do.
    static engine::Vec3 RandomNavSphere(const engine::Vec3& origin, float distance, engine::LayerMask layermask);

    RoomType roomType = RoomType::normalRoom;

private:
    void OnWake() override { instance = this; }
    void OnUpdate() override;

    engine::Ref<engine::Node> townPortal;
    engine::LayerMask dropItemLayermask;
};

/// One room of the room mode, and where the hero comes in.
class Room : public engine::Component {
public:
    static void Describe(engine::Type<Room>& type);

    /// Within two metres, or whatever else the numbers measure.
    static bool RoughlyEqual(float a, float b);

    engine::Ref<engine::Node> entryPoint;
};

namespace ProjectVQ::RoomMode {

/// Which enemies a room of the room mode may field.
class EnemySpawnGroupData : public engine::Asset {
public:
    struct EnemySpawnRate {
        static void Describe(engine::Type<EnemySpawnRate>& type);

        int enemyId = 0;
        std::string enemyName;
    };

    static void Describe(engine::Type<EnemySpawnGroupData>& type);

    EnemySpawnGroupData() = default;
    /// A copy with rates of its own.
    EnemySpawnGroupData(const EnemySpawnGroupData& other);
    EnemySpawnGroupData& operator=(const EnemySpawnGroupData&) = delete;

    std::string Name;
    std::vector<EnemySpawnRate> enemySpawnRates;
};

} // namespace ProjectVQ::RoomMode
