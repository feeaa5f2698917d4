/*
 * Gives the enemy tests a hero, a character table and ways to set enemies down. Place builds an
 * idle enemy from YAML, Alert wakes it without AiManager, and Running combines the two for an
 * enemy whose behavior tree holds a single task. The rest are short readers for the result of that
 * task, the hero's health and the distance between the two.
 */
#pragma once

#include "engine/animation/animator.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/navigation/nav_agent.h"
#include "game/combat/ai/ai_variable_bool.h"
#include "tests/game/combat/fighters_test.h"

namespace tests {

/// A knight who does not hit back, and enemies that walk 4 m/s, wake at 8 m and give up at 12 m.
class EnemiesTest : public FightersTest {
protected:
    using Enemy = ProjectVQ::Enemy;
    using Status = Enemy::Status;

    // Distances are in hundredths of a metre: 800 is the 8 m and 1200 the 12 m named above.
    static constexpr const char* kRows = R"([
            {"ID": 1, "HP": 1000, "Attack": 10, "MovementSpeed": 150},
            {"ID": 100, "Camp": 1},
            {"ID": 101, "HP": 50, "Attack": 10, "Camp": 1, "MovementSpeed": 100, "AlertDistance": 800, "GiveUpDistance": 1200},
            {"ID": 102, "HP": 50, "Attack": 10, "Camp": 1, "MovementSpeed": 100, "AlertDistance": 800, "GiveUpDistance": 1200},
            {"ID": 103, "HP": 50, "Attack": 10, "Camp": 1, "MovementSpeed": 100, "AlertDistance": 800, "GiveUpDistance": 1200}])";

    // Takes the table as an argument, so that a derived fixture can bring more rows. Such a table
    // has to keep the hero's row and those its enemies use.
    explicit EnemiesTest(const char* characters = kRows) : FightersTest(characters)
    {
        // Keeps the hero from wearing the enemies down, so their health changes as the test
        // decides.
        m_hero->EnableAttack(false);
        const engine::Node& canvas = Build("{extends: ui/kit/screen, UIMainCanvas: {cloneUIRoot: .}}");
        GameManager::Instance().Initial(canvas.Get<Pellorin::GameCore::UI::UIRoot>());
    }

    /// Idle, as a level places it.
    Enemy& Place(const std::string& yaml, const engine::Vec3& position)
    {
        auto& enemy = Build(yaml, {.position = position}).Get<Enemy>();
        // A death in a test then leaves no loot behind.
        enemy.canDrop = false;
        GameManager::Instance().Initial(enemy);
        enemy.SetStatsWithData();
        return enemy;
    }

    // Sets both things that waking consists of. With the status alone the tree would stay off and
    // the enemy would do nothing.
    static Enemy& Alert(Enemy& enemy)
    {
        enemy.status = Status::alert;
        enemy.behaviorTree->SetEnabled(true);
        return enemy;
    }

    /// A bare enemy with further animator `states`. Its tree runs `task` once, and then says how that ended.
    Enemy& Running(std::string_view task, const engine::Vec3& position, std::string_view states = "")
    {
        // If the task succeeds, the Sequence goes on to set Succeeded and the Selector ends there.
        // If it fails, the Selector moves on and sets Failed. While it runs both stay false, and
        // without repeat the result remains to be read.
        return Alert(Place(fmt::format(R"(
            extends: fighters/enemy
            Enemy: {{dataSourceID: 101}}
            BehaviorTree:
              repeat: false
              variables: {{AIBool: AISharedVariableBool, Succeeded: false, Failed: false}}
              root: {{Selector: [Sequence: [{}, SetVariable: Succeeded], SetVariable: Failed]}}
            children:
              Body:
                children:
                  Model:
                    Animator: {{controller: {{fade: 0, states: {{Default: , Hit: , Die: , {}}}}}}}
                    EZEventManager: {{events: [Cue]}}
              Cue: {{EPlaySound: {{EventReference: "event:/UI/Click"}}}}
        )",
                                       task, states),
                           position));
    }

    static bool Succeeded(const Enemy& enemy) { return enemy.behaviorTree->GetBool("Succeeded"); }
    static bool Failed(const Enemy& enemy) { return enemy.behaviorTree->GetBool("Failed"); }
    int HeroHealth() const { return m_hero->GetValueFromCombatUnit(Const::HP); }
    float DistanceToHero(const Enemy& enemy) const { return engine::Distance(enemy.Position(), m_hero->Position()); }
};

} // namespace tests
