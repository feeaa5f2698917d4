#pragma once

#include "engine/scene/component.h"

#include <span>

namespace ProjectVQ {
class Character;
}
namespace ProjectVQ::Data {
struct CharacterData;
}

/// A list of enemy templates, each with what it costs of a group's budget.
class EnemySpawnData : public engine::Component {
public:
    struct EnemySpawnRate {
        static void Describe(engine::Type<EnemySpawnRate>& type);

        engine::Ref<ProjectVQ::Character> enemy;
        int weight = 0;
    };

    static void Describe(engine::Type<EnemySpawnData>& type);

    /// Draws evenly, and never more than the budget pays for. An empty `pickFrom` allows every entry.
    std::vector<engine::Ref<engine::Node>>
    PickEnemy(int useableWeight, std::span<const ProjectVQ::Data::CharacterData* const> pickFrom) const;

    std::vector<EnemySpawnRate> enemySpawnRates;
};
