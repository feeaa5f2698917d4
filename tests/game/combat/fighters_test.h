/*
 * Sets up the world for tests with real fighters: the static tables, a new save, a floor with a
 * wall, the dungeon, the combat and control scenes and the hero. The constructor does this in a
 * fixed order, since later stages use what earlier ones made. Tests then add enemies with AddEnemy
 * and read or set base stats through Stat. A derived fixture may pass its own character table.
 */
#pragma once

#include "engine/navigation/nav_surface.h"
#include "game/combat/characters/enemy.h"
#include "game/combat/characters/hero.h"
#include "game/core/data/static_tables.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/progression/equipment/equipment_view_ui.h"
#include "tests/game/cloudsave/cloud_save_test.h"

namespace tests {

/// The real knight of a new player, at the origin of a floor. A wall along z = 5 reaches from x = -10 to 10.
class FightersTest : public CloudSaveTest {
protected:
    // These match IDs in kCharacters; a fixture with its own table needs such rows before it can
    // use them.
    static constexpr int kPlainEnemy = 900;
    static constexpr int kShieldedEnemy = 901;

    static constexpr char kCharacters[] = R"([
            {"ID": 1, "HP": 200, "Attack": 10, "MovementSpeed": 150},
            {"ID": 100, "Camp": 1},
            {"ID": 900, "HP": 100, "Attack": 20, "Defense": 10, "Camp": 1},
            {"ID": 901, "HP": 100, "Shield": "30%", "Camp": 1}])";

    explicit FightersTest(const char* characters = kCharacters)
    {
        // The file must be in place before LoadStaticTables reads the tables.
        engine::Content::AddFile("StaticData/CharacterData.json", characters);
        ProjectVQ::Data::LoadStaticTables();
        Await(Record().CreateNewSave());
        Await(Record().ReloadAll());

        // The floor is 1 thick and centred at -0.5, so its top lies at y = 0. The surface is built
        // after both colliders exist, so that the wall counts in it.
        Build(R"(
            NavSurface: {layers: [World]}
            children:
              Floor: {layer: World, BoxCollider: {size: [40, 1, 40], center: [0, -0.5, 0]}}
              Wall: {layer: World, position: [0, 1.5, 5], BoxCollider: {size: [20, 3, 1]}}
        )")
            .Get<engine::NavSurface>()
            .Build();
        Build("{DungeonManager: {miniMap: Map}, DungeonCursesApplier: {}, children: {Map: {}}}");
        Build("{extends: [scenes/main/combat, scenes/main/controls], EquipmentViewUI: {}}");
        m_hero = Build("{extends: heroes/knight, Hero: {hpBarPrefab: !remove }}").Get<ProjectVQ::Hero>();
        GameManager::Instance().StartGame(
            engine::Content::Load<Pellorin::GameCore::Data::GameConfig>("settings/game_config"), {});
        m_hero->SetStatsWithData();
    }

    /// `fields` are further ones of its `Enemy`.
    ProjectVQ::Enemy& AddEnemy(const engine::Vec3& position, int row = kPlainEnemy, std::string_view fields = "")
    {
        // Doubled braces come out of fmt as single ones. `fields` goes at the end of the Enemy
        // map; when it is empty, a trailing comma remains, which YAML allows.
        const std::string yaml = fmt::format(R"(
            extends: fighters/enemy
            Enemy: {{dataSourceID: {}, hpBarPrefab: !remove , {}}}
            children: {{Body: {{children: {{Model: {{Animator: {{controller: {{states: {{Default: , Die: , Revive: }}}}}}}}}}}}}}
        )",
                                             row, fields);
        auto& enemy = Build(yaml, {.position = position}).Get<ProjectVQ::Enemy>();
        GameManager::Instance().Initial(enemy);
        enemy.SetStatsWithData();
        return enemy;
    }

    // Returns the field itself, so tests can change a stat through it as well as read it.
    static StatsField& Stat(const ProjectVQ::Character& fighter, std::string_view tag)
    {
        return fighter.GetCombatUnit()->Base(tag);
    }

    static EquipmentViewUI& Equipment() { return *GetView<EquipmentViewUI>(); }

    engine::Ref<ProjectVQ::Hero> m_hero;
};

} // namespace tests
