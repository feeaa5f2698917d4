// Whole frames of the real game: the town, a fight against a steady crowd, the build of a floor and one picture.

#include "bench/bench.h"
#include "engine/assets/content.h"
#include "engine/base/random.h"
#include "engine/layout/layout_flow.h"
#include "engine/navigation/navigation.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "game/combat/characters/enemy.h"
#include "game/combat/characters/hero.h"
#include "game/combat/projectiles/bullet_manager.h"
#include "game/core/framework/game_manager.h"
#include "game/core/resources/game_resource_manager.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/dungeon/layout/dungeon_generator.h"
#include "tests/playtest/pilot.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <numbers>

namespace bench {
namespace {

using namespace engine;
using ProjectVQ::Enemy;
using ProjectVQ::Hero;

/// Square metres of floor for each enemy of a crowd, so that every crowd is as dense.
constexpr float kAreaPerEnemy = 4;
constexpr int kProjectilesPerEnemy = 3;
constexpr int kPicturedCrowd = 25;
/// The hero walks toward the nearest enemy for this many frames, and then stands and fights for as many.
constexpr int kFramesPerStride = 30;
/// The thumb keeps its tilt in between, as finding the hero and its way costs more than the game's own frame.
constexpr int kFramesPerAim = 10;
/// The pictures of the fight are taken once it has gone on this long.
constexpr float kFightSeconds = 2;
constexpr float kMeshSearchRadius = 5;
/// The flow of the most rooms among the shipped levels.
constexpr char kLargestFlow[] = "dungeon/flows/act_long";
constexpr double kMillisecondsPerSecond = 1000;

/// The enemies of the first level's floors, in turn.
constexpr std::array kCrowdKinds{"bone_grunt", "grave_acolyte"};

/// The CPU time of all the process's threads, the rasteriser's among them.
double ProcessSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Brings an enemy onto the floor awake, as a floor's spawning does once the hero comes near.
Enemy& SpawnEnemy(const std::string& name, const Vec3& position)
{
    const Ref<Node> original = ProjectZK::GameResource::GameResourceManager::Load(DungeonManager::kEnemySet, name);
    const Ref<DungeonGenerator> floor = DungeonManager::instance->dungeonGenerator;
    auto& enemy = original->Copy({.parent = floor->DungeonEnemyContainer, .position = position}).Get<Enemy>();
    Pellorin::GameCore::GameManager::Instance().Initial(enemy);
    enemy.SetStatsWithData();
    return enemy;
}

/// N enemies around the hero, with 3N of their shots in the air, kept at that strength while the hero fights.
class Crowd {
public:
    explicit Crowd(int size)
        : m_size(size), m_radius(std::sqrt(kAreaPerEnemy * static_cast<float>(size) / std::numbers::pi_v<float>))
    {
    }

    /// Replaces the fallen, fires what has landed and heals the hero before it can fall.
    void KeepUp()
    {
        const Ref<Node> hero = Hero::Instance->GetNode();
        Heal(*Hero::Instance);
        std::erase_if(m_enemies, [](const Ref<Enemy>& enemy) { return !enemy || enemy->IsFallen(); });
        while (std::ssize(m_enemies) < m_size) {
            const Vec2 spread = Random().InDisc() * m_radius;
            const Vec3 spot = hero->Position() + Vec3(spread.x, 0, spread.y);
            const auto kind = kCrowdKinds.at(m_spawned++ % kCrowdKinds.size());
            m_enemies.emplace_back(SpawnEnemy(kind, Navigation::Nearest(spot, kMeshSearchRadius).value_or(spot)));
        }
        // A shot that has landed goes back to its pool, which deactivates it.
        std::erase_if(m_shots, [](const Ref<Node>& shot) { return !shot || !shot->IsActive(); });
        while (std::ssize(m_shots) < kProjectilesPerEnemy * m_size) {
            Fire(*m_enemies.at(m_shots.size() % m_enemies.size()), *hero);
        }
    }

    /// The shots fired to keep the count up; the enemies' own come on top.
    std::size_t Shots() const { return m_shots.size(); }

    const std::vector<Ref<Enemy>>& Enemies() const { return m_enemies; }

private:
    static void Heal(const Hero& hero)
    {
        CombatUnit& stats = *hero.GetCombatUnit();
        const int most = stats.GetValue(Const::MaxHP);
        if (stats.GetValue(Const::HP) < most / 2) {
            stats.Base(Const::HP).Set(most);
        }
    }

    void Fire(Enemy& enemy, const Node& hero)
    {
        if (!m_bolt) {
            m_bolt = Content::Template("enemies/shots/grave_bolt");
        }
        m_shots.emplace_back(
            ProjectVQ::Bullet::BulletManager::Instantiate(m_bolt, enemy, enemy.GetNode(), hero.Position()));
    }

    int m_size;
    float m_radius;
    std::size_t m_spawned = 0;
    std::vector<Ref<Enemy>> m_enemies;
    std::vector<Ref<Node>> m_shots;
    Ref<Node> m_bolt;
};

/// Moves the hero as a thumb on the stick would: toward the nearest enemy, and then still, so that it strikes.
class Steering {
public:
    void Next(const std::vector<Ref<Enemy>>& enemies)
    {
        const int frame = m_frame++;
        if (frame % kFramesPerAim != 0) {
            return;
        }
        const bool walking = (frame / kFramesPerStride) % 2 == 0;
        const Ref<Enemy> nearest = walking ? Nearest(enemies) : nullptr;
        nearest ? m_pilot.Approach({.node = nearest->GetNode()}) : m_pilot.Rest();
    }

private:
    static Ref<Enemy> Nearest(const std::vector<Ref<Enemy>>& enemies)
    {
        const Vec3 hero = Hero::Instance->GetNode().Position();
        const auto distance = [&hero](const Ref<Enemy>& enemy) { return Length(enemy->GetNode().Position() - hero); };
        return enemies.empty() ? nullptr : std::ranges::min(enemies, {}, distance);
    }

    playtest::Pilot m_pilot;
    int m_frame = 0;
};

/// One frame of the fight, with the crowd kept at strength before it.
void FightOn(playtest::Playtest& game, Crowd& crowd, Steering& steering)
{
    crowd.KeepUp();
    steering.Next(crowd.Enemies());
    game.RunFrames();
}

void Town(benchmark::State& state)
{
    Play(state, "town.steps", [&state](playtest::Playtest& game) {
        for (auto _ : state) {
            game.RunFrames();
        }
    });
}

void CrowdFrame(benchmark::State& state)
{
    Play(state, "fight.steps", [&state](playtest::Playtest& game) {
        Crowd crowd(static_cast<int>(state.range(0)));
        Steering steering;
        for (int frame = 0; frame < RoundToInt(kFightSeconds / Time::kFrame); ++frame) {
            FightOn(game, crowd, steering);
        }
        for (auto _ : state) {
            FightOn(game, crowd, steering);
        }
        state.counters["enemies"] = static_cast<double>(crowd.Enemies().size());
        state.counters["projectiles"] = static_cast<double>(crowd.Shots());
        if (Hero::Instance->IsFallen()) {
            state.SkipWithError("the hero fell, and the fight did not hold its load");
        }
    });
}

void DrawFight(benchmark::State& state)
{
    Play(state, "fight.steps", [&state](playtest::Playtest& game) {
        Crowd crowd(kPicturedCrowd);
        Steering steering;
        for (int frame = 0; frame < RoundToInt(kFightSeconds / Time::kFrame); ++frame) {
            FightOn(game, crowd, steering);
        }
        game.SaveScreenshot("fight");
        const double before = ProcessSeconds();
        for (auto _ : state) {
            benchmark::DoNotOptimize(game.Game().GetRenderer().Capture());
        }
        state.counters["all_threads_ms"] = benchmark::Counter((ProcessSeconds() - before) * kMillisecondsPerSecond,
                                                              benchmark::Counter::kAvgIterations);
    });
}

/// The largest floor of the shipped levels: its layout, its navigation mesh and its enemies.
void FloorBuild(benchmark::State& state)
{
    Play(state, "fight.steps", [&state](playtest::Playtest& game) {
        DungeonManager& dungeon = *DungeonManager::instance;
        DungeonGenerator& floor = *dungeon.dungeonGenerator;
        const DungeonLayoutItem layout = dungeon.dungeonLayoutItem;
        floor.Init(layout.dungeonThemes, Content::Load<LayoutFlow>(kLargestFlow), layout.GridSize);
        Hero::Instance->Pause();
        floor.Clear();
        game.RunFrames();
        for (auto _ : state) {
            floor.BuildDungeon();
            game.RunFrames();
            floor.BakeDungeon();
            floor.GetAllDungeonItems();
            dungeon.SpawnMonster();

            state.PauseTiming();
            state.counters["markers"] = static_cast<double>(floor.GetEnemySpawnPoints().size());
            floor.Clear();
            game.RunFrames();
            state.ResumeTiming();
        }
    });
}

BENCHMARK(Town)->Name("Frame/Town")->Unit(benchmark::kMillisecond);
BENCHMARK(CrowdFrame)->Name("Frame/Crowd")->Arg(25)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(FloorBuild)->Name("Floor/Build")->Unit(benchmark::kMillisecond);
BENCHMARK(DrawFight)->Name("Draw/Fight")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
