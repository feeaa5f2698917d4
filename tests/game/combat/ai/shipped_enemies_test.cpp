#include "game/combat/ai/summon_enemy_with_animation.h"
#include "game/combat/characters/elites.h"
#include "game/combat/projectiles/bullet_base.h"
#include "game/core/resources/game_resource_manager.h"
#include "game/dungeon/layout/dungeon_generator.h"
#include "tests/game/combat/ai/enemies_test.h"

namespace {

using namespace engine;
namespace Resources = ProjectZK::GameResource::GameResourceManager;

class ShippedEnemiesTest : public tests::EnemiesTest {
protected:
    ShippedEnemiesTest()
    {
        const Node& generator = Build(R"(
            DungeonGenerator: {}
            LayoutGenerator: {}
            LayoutGrid: {}
            LayoutSpawner: {}
            children: {DungeonEnemy: {}})");
        DungeonManager::instance->dungeonGenerator = generator.Get<DungeonGenerator>();
        bool loaded = false;
        Resources::Init("Enemies", [&loaded] { loaded = true; });
        EXPECT_TRUE(RunUntil([&loaded] { return loaded; }));
    }

    Enemy& Attacker(const std::string& name, const Vec3& position)
    {
        return Alert(Place("extends: enemies/" + name, position));
    }

    static bool Reaches(const Enemy& enemy, const char* state)
    {
        return RunUntil([&] { return enemy.animator->IsInState(state); });
    }

    bool HeroGetsHurt(float seconds)
    {
        return RunUntil([this, before = HeroHealth()] { return HeroHealth() < before; }, seconds);
    }

    static const DungeonManager::Enemies& Living() { return DungeonManager::instance->enemies; }
};

TEST_F(ShippedEnemiesTest, EachHurtsAHeroWhoStandsStillAndMissesOneWhoStepsAside)
{
    for (const auto& [name, state] : {std::pair{"bone_grunt", "Attack"},
                                      {"grave_acolyte", "Attack"},
                                      {"crypt_warden", "Attack"},
                                      {"crypt_warden", "Volley"}}) {
        SCOPED_TRACE(fmt::format("{} {}", name, state));
        m_hero->agent->Warp({0, 0, -5});
        Enemy& enemy = Attacker(name, {0, 0, -12});
        ASSERT_TRUE(Reaches(enemy, state));
        EXPECT_TRUE(HeroGetsHurt(2));

        RunSeconds(0.5F);
        ASSERT_TRUE(Reaches(enemy, "Default"));
        ASSERT_TRUE(Reaches(enemy, state));
        m_hero->agent->Warp(enemy.Position() - enemy.GetNode().Forward() * 2.0F);
        EXPECT_FALSE(HeroGetsHurt(1));

        Stat(enemy, Const::HP).Set(0);
        RunSeconds(7);
    }
}

TEST_F(ShippedEnemiesTest, AStaggerCutsTheBlowAndItsWarningShort)
{
    const Enemy& grunt = Attacker("bone_grunt", {3, 0, 0});
    const Ref<Node> warning = grunt.GetNode().FindDescendant("Warning");
    ASSERT_TRUE(RunUntil([&] { return warning->IsActive(); }));
    grunt.animator->SetTrigger("Hit");
    RunSeconds(0.3F);
    EXPECT_FALSE(warning->IsActive());
    EXPECT_FALSE(HeroGetsHurt(0.6F));
}

TEST_F(ShippedEnemiesTest, ACasterBacksAway)
{
    const Enemy& acolyte = Attacker("grave_acolyte", {2, 0, 0});
    EXPECT_TRUE(RunUntil([&] { return DistanceToHero(acolyte) > 4.5F; }, 12));
}

TEST_F(ShippedEnemiesTest, AWoundedBossRaisesMinionsThatAreWorthNothing)
{
    const Enemy& warden = Attacker("crypt_warden", {0, 0, -7});
    Stat(warden, Const::HP).Set(10);
    ASSERT_TRUE(RunUntil([] { return Living().size() == 3; }));
    const Ref<Enemy> minion = Living().back();
    EXPECT_LT(minion->Position().y, 0);
    EXPECT_FALSE(minion->behaviorTree->IsEnabled());
    EXPECT_FALSE(minion->canDrop || minion->canAddExp);

    ASSERT_TRUE(RunUntil([&] { return minion->status == Status::alert; }, 2));
    EXPECT_TRUE(minion->agent->IsOnMesh());
}

TEST_F(ShippedEnemiesTest, ASummonLeavesTheDeadDeadAndLapsesWithItsSet)
{
    auto& summon = *Build("extends: enemies/base/parts/grave").FindInChildren<SummonEnemyWithAnimation>();
    summon.DoEvent();
    ASSERT_TRUE(RunUntil([] { return !Living().empty(); }));
    const Ref<Enemy> rising = Living().front();
    Stat(*rising, Const::HP).Set(0);
    RunSeconds(1.5F);
    EXPECT_EQ(rising->status, Status::dead);

    summon.DoEvent();
    Resources::Unload("Enemies");
    RunSeconds(2);
    EXPECT_TRUE(Living().empty());
}

TEST_F(ShippedEnemiesTest, EachKindOfEliteDoesItsHarm)
{
    const auto elite = [this](int kind) -> Enemy& {
        Enemy& enemy = Place("extends: enemies/bone_grunt", {0, 0, -1.5F});
        enemy.isElite = true;
        enemy.eliteModiferManager->SetToEliteModel(kind);
        return enemy;
    };
    Stat(elite(0), Const::HP).Set(0);
    EXPECT_FALSE(HeroGetsHurt(1));
    EXPECT_TRUE(HeroGetsHurt(1));

    Enemy& hexing = elite(1);
    ASSERT_TRUE(RunUntil([] { return Scenes::FindAll<ProjectVQ::Bullet::BulletBase>().size() >= 6; }, 5));
    Stat(hexing, Const::HP).Set(0);

    Stat(elite(2), Const::HP).Set(0);
    EXPECT_TRUE(RunUntil([] { return Living().size() == 2; }, 2));
}

} // namespace
