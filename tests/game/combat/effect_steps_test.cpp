/*
 * Builds small scenes from YAML text, fires the effect steps in them and checks what follows as
 * simulated time runs. NoteStep appends its node's name to the shared string `fired`, so one
 * comparison shows which steps ran, how often and in what order. The fixture empties that string
 * for each test, and Fire reaches a step through its EZEvent base. Effects with a delay show only
 * after RunFrames or RunSeconds has moved the world on.
 */
#include "engine/navigation/nav_obstacle.h"
#include "engine/render/mesh_renderer.h"
#include "game/combat/effects/ez_event_trigger.h"
#include "game/core/resources/pooling_manager.h"
#include "tests/support/world_test.h"

namespace ProjectVQ {
namespace {

using namespace engine;
using tests::IsNear;

std::string fired;

/// Notes its node's name.
struct NoteStep : EZEvent {
    // Hands on to the base after noting the name; a step that skipped it would not start its
    // `nextEvents`.
    void DoEvent() override
    {
        fired += GetNode().Name();
        EZEvent::DoEvent();
    }
};

ENGINE_REGISTER(NoteStep);

class EffectSteps : public tests::WorldTest {
protected:
    // The string is file-wide, so names noted by an earlier test would otherwise count in this
    // one.
    EffectSteps() { fired.clear(); }

    static void Fire(Node& node) { node.Get<EZEvent>().DoEvent(); }
};

TEST_F(EffectSteps, EachFiringChainsLaterEvenOnAHiddenNode)
{
    Node& first =
        Build("{name: A, active: false, NoteStep: {nextEvents: [B], nextEventTime: 0}, children: {B: {NoteStep: }}}");
    Fire(first);
    Fire(first);
    // Even with a `nextEventTime` of 0, B waits for a frame; each of the two firings then brings
    // its own B.
    EXPECT_EQ(fired, "AA");
    RunFrames();
    EXPECT_EQ(fired, "AABB");
}

TEST_F(EffectSteps, AnAnimationFiresThemByNameOrPlace)
{
    Node& model = Build(R"(
EZEventManager: {events: [A, B, A#again]}
children: {A: {NoteStep: , NoteStep#again: }, B: {NoteStep: }}
)");
    // "A" fires both steps on node A, "1" is a zero-based place and means B, and an unknown name
    // fires nothing.
    for (const char* argument : {"A", "1", "Nobody"}) {
        model.CallAction("DoEvent", {.kind = Value::Kind::Scalar, .text = argument});
    }
    EXPECT_EQ(fired, "AAB");
}

TEST_F(EffectSteps, AVolumeFiresOnceAndOnlyForThePlayer)
{
    EZEventTrigger::OnEZEventTriggered->Add([](const std::string& name) { fired += name + ":"; });
    Build(R"(
name: T
SphereCollider: {isTrigger: true}
NoteStep:
EZEventTrigger: {triggerType: triggerEnter, triggerName: Flag, animEvents: [.]}
)");
    Build("{tag: Enemy, SphereCollider: }");
    RunFrames(2);
    EXPECT_EQ(fired, "");
    Node& player = Build("{tag: Player, SphereCollider: }");
    // In, out and in again: a trigger that fired on each entry would give "Flag:TFlag:T".
    for (const float x : {0.0F, 5.0F, 0.0F}) {
        player.SetPosition({x, 0, 0});
        RunFrames(2);
    }
    EXPECT_EQ(fired, "Flag:T");
}

TEST_F(EffectSteps, TimeAndDistanceFireAtMostOnceAFrame)
{
    // With an interval of 2, 4.2 seconds hold two firings, at about 2 and 4.
    Build("{name: t, NoteStep: , EZEventTrigger: {interval: 2, repeat: true, animEvents: [.]}}");
    // An interval without `repeat` does not fire at all.
    Build("{name: never, NoteStep: , EZEventTrigger: {interval: 1, animEvents: [.]}}");
    Node& walker =
        Build("{name: d, NoteStep: , EZDoEventBaseOnDistanceTraveled: {distance: 1, eZEvents: [.#NoteStep]}}");
    // One jump covers the distance of 1 three times over, yet gives a single "d".
    walker.SetPosition({3.5F, 0, 0});
    RunSeconds(4.2F);
    EXPECT_EQ(fired, "dtt");
}

TEST_F(EffectSteps, ASpinIsMultipliedUntilItIsHidden)
{
    Node& wheel = Build("ERotate: {Rotate: [0, 10, 0], multi: 2, useTween: false}");
    Fire(wheel);
    Fire(wheel);
    RunFrames();
    wheel.SetActive(false);
    wheel.SetActive(true);
    RunFrames();
    // Two firings double 10 twice to 40 degrees, turned in one frame; hiding restores 10, which
    // the second frame adds.
    EXPECT_NEAR(wheel.Euler().y, 40 + 10, 1e-3);
}

TEST_F(EffectSteps, GrowthStopsAtItsLimitAndIsUndoneByHiding)
{
    Node& ball = Build("EScaleTo: {eScaleType: multiScale, targetScale: 1.5, maxScale: 2, time: 0.1}");
    // 1 grows to 1.5, then 2.25 is held at the limit of 2, where it stays.
    for (const float expected : {1.5F, 2.0F, 2.0F}) {
        Fire(ball);
        RunSeconds(0.2F);
        EXPECT_THAT(ball.LocalScale(), IsNear(Vec3(expected)));
    }
    ball.SetActive(false);
    EXPECT_EQ(ball.LocalScale(), Vec3(1));
}

TEST_F(EffectSteps, AScalingFiresItsFollowUpsOncePerTargetEvenIfItIsGoneByThen)
{
    // Pop stands beside Swell, not under it, so it survives Swell's destruction, while A and B go
    // with their parent.
    Node& swell = *Build(R"(
        children:
          Pop: {NoteStep: }
          Swell: {EScaleTo: {targets: [A, B], time: 0.5, nextSequencialEvents: [Pop]}, children: {A: {}, B: {}}})")
                       .FindChild("Swell");
    Fire(swell);
    swell.Destroy();
    RunSeconds(0.4F);
    EXPECT_EQ(fired, "");
    RunSeconds(0.2F);
    EXPECT_EQ(fired, "PopPop");
}

TEST_F(EffectSteps, ADoorBlocksOnlyWhileShut)
{
    Node& door = Build("{NavObstacle: , EDoorSwitch: {doorState: close, door: ., navMeshObstacle: .}}");
    RunFrames();
    EXPECT_TRUE(door.Get<NavObstacle>().IsEnabled());
    Fire(door);
    RunSeconds(0.3F);
    EXPECT_FALSE(door.Get<NavObstacle>().IsEnabled());
    EXPECT_NEAR(door.Euler().y, 145, 0.01);
}

TEST_F(EffectSteps, ASwitchCountsItsDelayFromTheLastFiring)
{
    // The step sits on the very lamp it switches, so it has to work while its own node is
    // inactive.
    Node& lamp = Build("{active: false, ESetGameObject: {setTo: true, gameObjects: [.], disableTime: 2}}");
    Fire(lamp);
    RunSeconds(1);
    Fire(lamp);
    RunSeconds(1.5F);
    // At 2.5 seconds the first firing's delay has run out, but the second, fired at 1, holds the
    // lamp until 3.
    EXPECT_TRUE(lamp.IsActive());
    RunSeconds(0.6F);
    EXPECT_FALSE(lamp.IsActive());
}

TEST_F(EffectSteps, SlowMotionEndsAlthoughItsStepIsDestroyed)
{
    Node& step = Build("ESetTimeScale:");
    Fire(step);
    step.Destroy();
    RunSeconds(4.9F);
    EXPECT_EQ(Time::Scale(), 0.2F);
    RunSeconds(0.2F);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(EffectSteps, OnlyAPooledCopyGoesBackToThePool)
{
    Content::AddFile("shot.yaml", "EBackToPool:");
    PoolingManager& pools = Build("PoolingManager:").Get<PoolingManager>();
    Node& pooled = pools.GetPoolInstance(Content::Template("shot"));
    const Ref<Node> plain = Spawn(Content::Template("shot"));
    // Firing twice must leave one entry in the pool, or the same node could be handed out to two
    // users.
    Fire(pooled);
    Fire(pooled);
    Fire(*plain);
    RunFrames();
    EXPECT_THAT(pools.pools[Content::Template("shot")], testing::ElementsAre(Ref(pooled)));
    EXPECT_FALSE(plain);
}

TEST_F(EffectSteps, AMaterialStepSetsItsColourUnlessItFadesTheAlphaAndFadesToNothing)
{
    const std::pair<std::string, std::string> cases[] = {{"setAlpha", "_Alpha"}, {"setSaturation", "_Saturation"}};
    for (const auto& [setting, faded] : cases) {
        // Doubled braces are fmt's escape for single ones; the lone `{}` takes the setting's name.
        Node& look = Build(fmt::format("{{ESetMaterialTo: {{renderers: [.], propertyString: _Tint, SetColorTo: red, "
                                       "time: 1, {}: true}}, MeshRenderer: {{shapes: [{{box: 1}}]}}}}",
                                       setting));
        Material& material = *look.Get<MeshRenderer>().OwnMaterial();
        material.SetFloat(faded, 1);
        RunFrames();
        Fire(look);
        RunSeconds(0.5F);
        EXPECT_GT(material.GetFloat(faded), 0) << setting;
        EXPECT_LT(material.GetFloat(faded), 1) << setting;
        // Red reaches `_Tint` in the saturation case only; with `setAlpha` the colour is left
        // alone.
        EXPECT_EQ(material.GetColor("_Tint").r == 1, setting == "setSaturation") << setting;
        RunSeconds(0.6F);
        EXPECT_EQ(material.GetFloat(faded), 0) << setting;
    }
}

} // namespace
} // namespace ProjectVQ
