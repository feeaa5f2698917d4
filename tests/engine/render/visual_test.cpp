/*
 * Builds visuals from short YAML texts, lets game time pass and reads back material properties,
 * particle counts and sprite pixels. The material tests write through the pointer that OwnMaterial
 * gives and then look at the asset, a copy or a sibling to see who follows the change. The
 * particle tests rest on run times that fall between a system's delay, duration and life, so these
 * numbers have to be changed together.
 */
#include "engine/audio/audio.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

using VisualTest = tests::WorldTest;

TEST_F(VisualTest, AnOwnMaterialChangesNeitherTheAssetNorACopy)
{
    Content::AddFile("stone.yaml", "Material: {properties: {_Edge: 3}}");
    Node& node = Build("MeshRenderer: {material: stone}");
    const std::shared_ptr<Material> own = node.Get<Visual>().OwnMaterial();
    own->SetFloat("_Edge", 4);
    // The copy is made between the writes of 4 and 5, so reading 4 from it shows that it took over
    // the changed value and then went its own way.
    const Visual& copy = node.Copy().Get<Visual>();
    own->SetFloat("_Edge", 5);

    EXPECT_EQ(Content::Load<Material>("stone")->GetFloat("_Edge"), 3);
    EXPECT_EQ(copy.GetMaterial().GetFloat("_Edge"), 4);
    EXPECT_EQ(node.Get<Visual>().GetMaterial().GetFloat("_Edge"), 5);
    EXPECT_TRUE(own->Has("_TintColor"));
    EXPECT_FALSE(own->Has("_Emissive_Color"));
}

TEST_F(VisualTest, PartsShareTheirModelsMaterialUnlessTheyHaveOne)
{
    Node& model =
        Build("{Model: {}, children: {Arm: {MeshRenderer: {}}, Flame: {MeshRenderer: {material: {Material: {}}}}}}");
    // Arm names no material, so what is written here lands in the model's and the model reads 1;
    // Flame brought its own and stays at 0.
    model.Child(0).Get<Visual>().OwnMaterial()->SetFloat("_GlowPower", 1);
    EXPECT_EQ(model.Get<Visual>().GetMaterial().GetFloat("_GlowPower"), 1);
    EXPECT_EQ(model.Child(1).Get<Visual>().GetMaterial().GetFloat("_GlowPower"), 0);
}

TEST_F(VisualTest, ABurstPlaysOnceWithTheSystemsBelowItAndCanBeReplayed)
{
    Content::AddFile("sounds/Pop.yaml", "Sound: {layers: {a: {step: 0.1, notes: A4}}}");
    int pops = 0;
    Audio::Started().Add([&pops](const std::string& path, Vec2 /*gain*/) { pops += path == "event:/Pop" ? 1 : 0; });
    Node& node = Build(R"(
ParticleSystem: {playOnEnable: false, loop: false, duration: 0.1, burst: 5, life: 0.5, sound: "event:/Pop"}
children:
  Late: {ParticleSystem: {playOnEnable: false, loop: false, delay: 0.3, burst: 2}})");
    auto& burst = node.Get<ParticleSystem>();
    const auto& late = node.Child(0).Get<ParticleSystem>();
    // The first round shows that nothing starts by itself, the second that a finished burst plays
    // again. At 0.2 seconds only the 5 particles are out; at 0.4 the delay of 0.3 has passed and
    // the child adds its 2.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(pops, round) << "it is heard each time it starts";
        RunSeconds(2);
        EXPECT_FALSE(burst.IsPlaying());
        burst.Play();
        RunSeconds(0.2F);
        EXPECT_EQ(burst.ParticleCount(), 5);
        EXPECT_EQ(late.ParticleCount(), 0);
        RunSeconds(0.2F);
        EXPECT_EQ(late.ParticleCount(), 2);
    }
    // On an inactive node Play neither starts the system nor sounds, so the pops stay at the 2 of
    // the two rounds.
    node.SetActive(false);
    burst.Play();
    EXPECT_FALSE(burst.IsPlaying());
    EXPECT_EQ(pops, 2);
}

TEST_F(VisualTest, EmissionFollowsItsRateAndItsClockAndLeavesTheRulesRandomnessAlone)
{
    // A copy of the world's generator: if a particle system drew from the shared one, the two
    // would give different bits at the end.
    RandomSource untouched = Random();
    auto& game = Build("ParticleSystem: {rate: 20, life: 9, speed: 1}").Get<ParticleSystem>();
    auto& real = Build("ParticleSystem: {rate: 20, life: 9, time: Real}").Get<ParticleSystem>();
    RunSeconds(1);
    // Game time all but stops here. The game system keeps its 20, while the real one goes on from
    // 20 with 100 in the next second; a life of 9 outlasts the test, so none is lost from the
    // count.
    Time::SetScale(1e-5F);
    real.SetEmissionRate(100);
    RunSeconds(1);
    real.Stop();
    RunSeconds(1);
    EXPECT_NEAR(game.ParticleCount(), 20, 1);
    EXPECT_NEAR(real.ParticleCount(), 120, 1);
    EXPECT_EQ(Random().Bits(), untouched.Bits());
}

TEST_F(VisualTest, ParticlesComeOutTheSameInEveryWorldWhateverWasMadeBefore)
{
    // Lives as long as they are random, so that how many are left at each moment shows the seed.
    const auto play = [this] {
        auto& system = Build("ParticleSystem: {loop: false, burst: 60, life: [0.1, 2]}").Get<ParticleSystem>();
        std::vector<int> counts;
        for (int step = 0; step < 6; ++step) {
            RunSeconds(0.3F);
            counts.push_back(system.ParticleCount());
        }
        return counts;
    };
    const std::vector<int> first = play();
    // Moves on whatever is counted per node made, so a seed taken from such a count would differ
    // in the second run.
    for (int i = 0; i < 100; ++i) {
        Build("{}");
    }
    Restart();
    EXPECT_EQ(play(), first);
}

TEST_F(VisualTest, ASpriteKnowsItsSizeAndBordersAndIsDrawnAtAnyScale)
{
    Content::AddFile("sprites/panels/red.svg", R"(<svg viewBox="0 0 40 20" stroke-width="3" data-borders="1 2 3 4">
        <rect x="20" width="20" height="20" fill="red" opacity="0.5"/></svg>)");
    const Sprite sprite = Sprite::Find("panels", "red");
    EXPECT_EQ(sprite, Sprite::Find("panels/red"));
    EXPECT_EQ(sprite.Name(), "red");
    EXPECT_EQ(sprite.Borders(), (SpriteBorders{1, 2, 3, 4}));

    // Three pixels to the unit turn the 40 x 20 view box into 120 x 60. The rectangle covers the
    // right half only, and its red reads 0.5 because the colour is already multiplied by the
    // opacity.
    const Pixels pixels = sprite.Rasterise(3);
    ASSERT_EQ(pixels.size, PixelPoint(120, 60));
    EXPECT_EQ(pixels.At({10, 30}), kClear);
    EXPECT_NEAR(pixels.At({110, 50}).r, 0.5F, 0.01F);
    EXPECT_GE(sprite.TextureAt(3).Size().x, 120);

    // Looking for an absent sprite gives an empty one, but naming it in content is a load error
    // that tells the path.
    EXPECT_FALSE(Sprite::Find("panels/blue"));
    EXPECT_THAT(LoadErrorOf("SpriteRenderer: {sprite: panels/blue}"), testing::HasSubstr("sprites/panels/blue.svg"));
}

} // namespace
} // namespace engine
