#pragma once

#include "engine/reflect/asset.h"
#include "engine/reflect/type.h"

#include <span>

namespace ProjectVQ::Data {
struct CharacterData;
}

/// The kinds of enemy that appear together.
struct EnemySet {
    static void Describe(engine::Type<EnemySet>& type);

    /// Draws the names of one group until its biomass reaches `useableWeight`; an enemy twice as heavy comes half as
    /// often. Names without a row in `pickFrom` take no part.
    std::vector<std::string> PickEnemy(int useableWeight,
                                       std::span<const ProjectVQ::Data::CharacterData* const> pickFrom) const;

    std::vector<std::string> enemiesPrefabName; ///< Templates of the set "Enemies".
};

/// An enemy set that levels can share.
struct MonsterGroup : engine::Asset {
    static void Describe(engine::Type<MonsterGroup>& type);

    int stage = 0;
    EnemySet enemySet;
};

struct MonsterGroupInZone : engine::Asset {
    static void Describe(engine::Type<MonsterGroupInZone>& type);

    std::vector<std::shared_ptr<MonsterGroup>> monsterGroups;
};
