/*
 * Sets up a small battle for tests about hits and damage. The constructor loads its own character,
 * bullet and modifier rows over the shipped content, builds the combat scene and a screen, and
 * starts the game last, once all of these are in place. Tests then place fighters with Friend and
 * Foe, give one a hit box with BoxOf, land a hit with Strike, and read the outcome through Health
 * or ShownNumbers. Chance is taken out of the result by scripting the damage spread and setting
 * the critical hit chance to zero.
 */
#pragma once

#include "engine/base/random.h"
#include "engine/ui/graphics/text.h"
#include "game/combat/characters/character.h"
#include "game/combat/feedback/vq_damager_number.h"
#include "game/combat/hits/hit_box.h"
#include "game/core/data/combat_tables.h"
#include "tests/services_support/services_test.h"

#include <fmt/ranges.h>

namespace tests {

/// The game's own cameras, pools and numbers, with plain fighters and a few bullet rows.
class ArenaTest : public ServicesTest {
protected:
    using Character = ProjectVQ::Character;
    using HitBox = ProjectVQ::HitBox;

    ArenaTest()
    {
        // Comes first, since the scene, the screen and the game settings below are read from this
        // content.
        MountShippedContent();
        Load<ProjectVQ::Data::CharacterData>(R"([
            {"ID": 1, "HP": 1000, "Attack": 100, "Camp": 0},
            {"ID": 2, "HP": 1000, "Attack": 50, "Camp": 1, "Biomass": 25},
            {"ID": 100, "Name": "EnemyAttackDummy", "Camp": 1}])");
        // The rows are joined with commas inside brackets to form one JSON array. Each differs
        // from the others in a few fields, such as Twice with MaxHitOneTime 2 or Sweep with at
        // most two characters, so a test picks a rule by naming its row in BoxOf.
        Load<ProjectVQ::Data::BulletData>(
            fmt::format("[{}]", fmt::join({Row("Default", R"("GroupID": -1, "MaxHitOneTime": 99, "TickRate": 5)"),
                                           Row("Twice", R"("GroupID": -1, "MaxHitOneTime": 2)"),
                                           Row("Sweep", R"("MaxEffectCharacterCount": 2, "MaxHitOneTime": 99)"),
                                           Row("Fire", R"("GroupID": -1, "MaxHitOneTime": 99, "BulletTag": ";Fire",
                                                          "ProcRate": 1, "LifeTimeMutliplier": "Attack*0.01")"),
                                           Row("Shove", R"("GroupID": -1, "MaxHitOneTime": 99, "KnockbackMultiplier": 8,
                                                           "StaggerChance": 100, "BounceRate": 100)")},
                                          ",")));
        Load<ProjectVQ::Data::SpellModiferData>(R"([
            {"Name": "modifier", "AbilityName": "Echo", "Event": "OnHit", "Chance": 100, "Tags": "Ice;Fire"}])");
        Build("extends: [scenes/main/combat]");
        Build(R"(
            extends: ui/kit/screen
            UIMainCanvas: {cloneUIRoot: .})");
        GameManager::Instance().StartGame(
            engine::Content::Load<Pellorin::GameCore::Data::GameConfig>("settings/game_config"), [] {});
    }

    /// 1000 health and 100 attack.
    Character& Friend(const engine::Vec3& position = {}) { return Fighter("Player", 1, position); }
    /// 1000 health and 50 attack.
    Character& Foe(const engine::Vec3& position = {0, 0, 3}) { return Fighter("Enemy", 2, position); }

    static HitBox& BoxOf(Character& owner, const std::string& row = "Default")
    {
        // The node owns the box, so callers hold a reference and have nothing to free. The row
        // must be one of the bullet names loaded above.
        auto& box = engine::Node::Create("box").Add<HitBox>();
        box.sourceName = row;
        box.SetOwner(owner);
        return box;
    }

    /// A hit whose spread comes out at `damage`.
    static void Strike(HitBox& box, Character& target, float damage = 100)
    {
        // Scripted right before the hit, so that no other random draw takes the value first.
        engine::Random().ScriptFloats({damage});
        box.DealDamageToTarget(target);
    }

    static int Health(const Character& fighter) { return fighter.GetValueFromCombatUnit(Const::HP); }
    static void Grant(const Character& fighter, std::string_view stat, int value)
    {
        fighter.combatUnit->AddTempStats(stat, value);
    }

    static std::vector<std::string> ShownNumbers()
    {
        // Stays empty while no damage number is in the scene.
        std::vector<std::string> texts;
        for (const auto& number : engine::Scenes::FindAll<ProjectVQ::VQDamagerNumber>()) {
            texts.push_back(number->GetNode().FindInChildren<engine::Text>()->GetText());
        }
        return texts;
    }

private:
    template <class Table>
    static void Load(const std::string& json)
    {
        // Every table goes through the same file name, so it has to be loaded at once, before the
        // next call writes its own rows there.
        engine::Content::AddFile("table.json", json);
        GameManager::Instance().GameDataManager.LoadGameData<Table>("table");
    }

    static std::string Row(std::string_view name, std::string_view more)
    {
        // Shared fields make a plain hit deal the owner's Attack times 1. The extra fields follow
        // a comma, so `more` must not be empty, or the row would not be valid JSON.
        return fmt::format(R"({{"Name": "{}", "DamageBase": "Attack", "DamageMultiplier": "1",
                                "ElementMultiplier": "1", "SkillMutliplier": "1", {}}})",
                           name, more);
    }

    Character& Fighter(std::string_view tag, int row, const engine::Vec3& position)
    {
        engine::Node& node = Build(fmt::format(R"(
            tag: {}
            CapsuleCollider: {{radius: 0.4, height: 1.8, center: [0, 0.9, 0]}}
            NavAgent: {{}}
            Character: {{dataSourceID: {}, hpBarPrefab: !template ui/hud/hp_bar}})",
                                               tag, row),
                                   {.position = position});
        auto& fighter = node.Get<Character>();
        // The stats are filled from the row named by dataSourceID once the game knows the fighter.
        GameManager::Instance().Initial(fighter);
        fighter.SetStatsWithData();
        // Done after the stats are set, so that it is not overwritten. Without critical hits the
        // damage in a test is an exact number.
        fighter.combatUnit->Base(Const::CriticalHitChance).Set(0);
        return fighter;
    }
};

} // namespace tests
