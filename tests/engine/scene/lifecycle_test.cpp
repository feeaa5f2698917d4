/*
 * Drives nodes and components through frames and compares the notices they got, as one string,
 * with the exact order expected. A probe adds its notices to a static list, and Notices() empties
 * that list as it reads it, so a bare call drops what the setup caused. Hooks run right after the
 * noting, which lets a test destroy, spawn or throw from inside the engine's own walk over the
 * components. Wake and Enable come within the call that adds or activates a component, while Start
 * waits for a frame.
 */
#include "engine/base/slot.h"
#include "engine/scene/census.h"
#include "tests/engine/scene/probe.h"

namespace tests {

// The scene text of Hall further down creates its components by this name.
ENGINE_REGISTER(Probe);

namespace {

using namespace engine;
using Lifecycle = ProbeTest;

// Writes down the order in which it is started and acted upon. A behavior tree and an animation
// event reach Act by its described name, a trigger reaches it through OnTriggerEnter, so one
// history serves all three cases.
class Newcomer : public Component {
public:
    static void Describe(Type<Newcomer>& type) { type.Action("Act", &Newcomer::Act); }

    std::string history;

private:
    void Act() { history += "act "; }
    void OnStart() override { history += "start "; }
    void OnTriggerEnter(Collider& /*other*/) override { Act(); }
};
ENGINE_REGISTER(Newcomer);

TEST_F(Lifecycle, NoticesComeOnlyOnARealChangeOfActivity)
{
    Node& parent = Node::Create("parent");
    parent.SetActive(false);
    Probe& probe = AddProbe("a", parent);
    RunFrames();
    EXPECT_EQ(Notices(), "");

    // The probe was added under an inactive parent and has heard nothing so far, so its Wake is
    // made up for now. Two frames give only one Start.
    parent.SetActive(true);
    EXPECT_EQ(Notices(), "a.Wake a.Enable");
    RunFrames(2);
    EXPECT_EQ(Notices(), "a.Start");

    parent.SetActive(false);
    // The parent is off already, so this changes nothing for the probe, but it keeps the node
    // inactive when the parent comes back on. Only the first of the three calls is noticed.
    probe.GetNode().SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(Notices(), "a.Disable");

    probe.SetEnabled(false);
    probe.GetNode().SetActive(true);
    EXPECT_EQ(Notices(), "");
    // Both the node and the component have to be on before Enable comes, and a second Enable
    // brings no second Wake or Start.
    probe.SetEnabled(true);
    RunFrames();
    EXPECT_EQ(Notices(), "a.Enable");
}

TEST_F(Lifecycle, ACopyWakesWithinTheCallAndStartsOnce)
{
    Probe& original = AddProbe("a");
    AddProbe("b", original.GetNode());
    RunFrames();
    Notices();

    Spawn(Ref(original));
    // The whole copied tree wakes before any of it is enabled, so OnEnable can count on its
    // relatives being awake. Only the top node's name gets the suffix.
    EXPECT_EQ(Notices(), "a(Clone).Wake b.Wake a(Clone).Enable b.Enable");
    RunFrames(3);
    EXPECT_EQ(Notices(), "a(Clone).Start b.Start");
}

TEST_F(Lifecycle, ANodeThatHidesItselfWhileWakingIsNeverEnabled)
{
    Node& node = Node::Create("a");
    // Wake runs inside Add, so the hook has to be set by the function passed to it; set on the
    // returned probe it would come too late.
    node.Add<Probe>([&node](Probe& probe) { probe.hooks["Wake"] = [&node] { node.SetActive(false); }; });
    RunFrames();
    EXPECT_EQ(Notices(), "a.Wake");
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrame)
{
    const Ref<Probe> parent = AddProbe("a");
    const Ref<Probe> child = AddProbe("b", parent->GetNode());
    Node& sleeper = Node::Create("sleeper", parent->GetNode());
    // This probe never wakes, so it must give no notice at its destruction either.
    sleeper.SetActive(false);
    sleeper.Add<Probe>();
    const std::unordered_set<Ref<Probe>> keys{child};
    // The parent has had its own Destroy by now, yet both references have to hold until the
    // notices are over.
    child->hooks["Destroy"] = [&] { EXPECT_TRUE(parent && child); };
    RunFrames();
    Notices();

    parent->GetNode().Destroy();
    // The mark reaches the whole subtree at once, while look-ups still find both active probes
    // until the frame ends.
    EXPECT_TRUE(child->IsDoomed());
    EXPECT_EQ(Scenes::FindAll<Probe>().size(), 2U);
    RunFrames();

    EXPECT_EQ(Notices(), "a.Disable b.Disable a.Destroy b.Destroy");
    // A new probe might take the place of a dead one, and the old references must not come to life
    // through it.
    AddProbe("successor");
    EXPECT_FALSE(parent || child);
    // A reference stays usable as a key after its target has gone, so its hash and equality can't
    // depend on the target being alive.
    EXPECT_TRUE(keys.contains(child));
    EXPECT_THROW(child->IsEnabled(), Error);
}

TEST_F(Lifecycle, NoticesMayDestroyWhatIsBeingDestroyed)
{
    Node& parent = AddProbe("a").GetNode();
    Probe& child = AddProbe("b", parent);
    // The child destroys itself in its Update, and its Disable then destroys the parent that holds
    // it. The child is reached twice this way but must be disabled and destroyed only once.
    child.hooks["Update"] = [&child] { child.GetNode().DestroyNow(); };
    child.hooks["Disable"] = [&parent] { parent.DestroyNow(); };
    Notices();
    RunFrames(2);
    EXPECT_EQ(Notices(), "a.Start b.Start b.Disable a.Disable a.Destroy b.Destroy");
    EXPECT_TRUE(Scenes::TopNodes().empty());
}

TEST_F(Lifecycle, ARemovedComponentLeavesItsNode)
{
    const Ref<Probe> probe = AddProbe("a");
    Node& node = probe->GetNode();
    // Removal waits for the end of the frame as well, which is why the probe still gets its Start.
    probe->Remove();
    RunFrames();
    EXPECT_EQ(Notices(), "a.Wake a.Enable a.Start a.Disable a.Destroy");
    EXPECT_FALSE(probe || node.Find<Probe>());
}

TEST_F(Lifecycle, AFailingNoticeIsLoggedAndTheFrameGoesOn)
{
    // Using an unset reference throws. The error ends this one notice, and the log names the type,
    // the notice and the node.
    AddProbe("a").hooks["Update"] = [] { Ref<Node>()->Name(); };
    int updates = 0;
    AddProbe("b").hooks["Update"] = [&updates] { ++updates; };
    RunFrames();
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(TookError("Probe::OnUpdate on a failed: used a reference to a engine::Node that is not set"));
}

struct EarlyProbe : Probe {
    // Puts its notices before those of a plain probe, even though the test creates it second.
    static void Describe(Type<EarlyProbe>& type) { type.Order(-1); }
};

TEST_F(Lifecycle, AFrameRunsInItsOrder)
{
    Probe& old = AddProbe("old");
    old.notesFrames = true;
    Node::Create("early").Add<EarlyProbe>().notesFrames = true;
    old.hooks["Update"] = [&old] {
        // Made during Update, the new probe wakes at once, gets no Update in this frame, and is
        // started after the delayed calls, in time for its LateUpdate.
        AddProbe("new").notesFrames = true;
        old.CallAfter(0, [] { Probe::notices.emplace_back("call"); });
    };
    Notices();
    RunFrames();
    EXPECT_EQ(Notices(), "early.Start old.Start early.Step old.Step early.Update old.Update new.Wake new.Enable call "
                         "new.Start early.Late old.Late new.Late");
}

TEST_F(Lifecycle, WhatIsSpawnedInMidFrameStartsBeforeItsTreeAnimatorOrTriggersAct)
{
    // Stands at the origin so that the spawned trigger has something to touch.
    Build("SphereCollider: {}");
    const std::pair<std::string, std::string> cases[] = {
        {"Update", "BehaviorTree: {root: {Call: Act}}"},
        {"Update", "Animator: {clip: {length: 1, events: {0..1: Act}}}"},
        {"Step", "SphereCollider: {isTrigger: true}"},
    };
    Probe& spawner = AddProbe("spawner");
    for (const auto& [notice, component] : cases) {
        Ref<Node> spawned;
        // The hook fires again in later frames, so it builds only while the reference is unset.
        // Assigning the whole map also drops the hook of the round before, which refers to that
        // round's locals.
        spawner.hooks = {{notice, [&] { spawned = spawned ? spawned : Build("Newcomer:\n" + component); }}};
        RunFrames(3);
        EXPECT_THAT(spawned->Get<Newcomer>().history, testing::StartsWith("start act")) << component;
        spawned->DestroyNow();
    }
}

TEST_F(Lifecycle, LookUpsFindBasesInOrderAndSkipWhatIsOffUnlessAsked)
{
    Probe& top = AddProbe("top");
    Probe& off = AddProbe("off", top.GetNode());
    Probe& below = AddProbe("below", off.GetNode());
    const Ref<Probe> derived = Node::Create("derived", top.GetNode()).Add<EarlyProbe>();
    Probe& kept = AddProbe("kept", top.GetNode());
    // This also takes the node out from under top, so the search through top's children misses it
    // although it is active.
    kept.GetNode().KeepAcrossLoads();
    off.GetNode().SetActive(false);

    using testing::ElementsAre;
    EXPECT_THAT(top.GetNode().FindAllInChildren<Probe>(), ElementsAre(&top, derived));
    EXPECT_THAT(Scenes::FindAll<Probe>(Search::All), ElementsAre(&top, &off, &below, derived, &kept));
    // The search starts below two inactive nodes, passes over their probes and ends at the active
    // one on top.
    EXPECT_EQ(Node::Create("leaf", below.GetNode()).FindInParents<Probe>(Search::Active), &top);

    Content::AddFile("scenes/Next.yaml", "children: {}");
    Scenes::Open("Next");
    EXPECT_THAT(Scenes::FindAll<Probe>(Search::All), ElementsAre(&kept));
}

TEST_F(Lifecycle, PhysicsStepsCountGameTimeWhichNeverStands)
{
    int steps = 0;
    AddProbe("a").hooks["Step"] = [&steps] {
        ++steps;
        EXPECT_EQ(Time::Delta(), Time::kPhysicsStep);
    };
    EXPECT_GT(Time::Delta(), 0);
    RunFrames(30);
    // Thirty frames hold exactly fifty steps, so some frames run one step and others two.
    EXPECT_EQ(steps, 50);
    // At scale 0 the delta remains above zero, yet is too small to add up to another step in 30
    // frames.
    Time::SetScale(0);
    RunFrames(30);
    EXPECT_EQ(steps, 50);
    EXPECT_GT(Time::Delta(), 0);
}

TEST_F(Lifecycle, DelayedCallsGoOnWhileInactiveAndLapseWithTheirOwner)
{
    Probe& probe = AddProbe("a");
    std::string calls;
    probe.CallAfter(0.5F, [&calls] { calls += "once "; });
    probe.CancelCall(probe.CallAfter(0.1F, [&calls] { calls += "cancelled "; }));
    // Ticks fall at 0, 0.4 and 0.8 seconds, with the single call at 0.5 between the last two. The
    // owner is destroyed at 1, before a tick at 1.2 could come.
    probe.CallEvery(0, 0.4F, [&calls] { calls += "tick "; });
    probe.GetNode().SetActive(false);
    probe.GetNode().DestroyAfter(1);
    RunSeconds(3);
    EXPECT_EQ(calls, "tick tick once tick ");
}

TEST_F(Lifecycle, DelayedCallsAndDestructionWaitForGameTime)
{
    const Ref<Probe> probe = AddProbe("a");
    int calls = 0;
    probe->CallAfter(0.5F, [&calls] { ++calls; });
    probe->GetNode().DestroyAfter(1);
    Time::SetScale(1e-5F);
    // Two seconds at this scale are 0.00002 seconds of game time, far from both limits. The later
    // 0.6 passes the call at 0.5, and 0.5 more passes the destruction at 1.
    RunSeconds(2);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(probe);

    Time::SetScale(1);
    RunSeconds(0.6F);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(probe);
    RunSeconds(0.5F);
    EXPECT_FALSE(probe);
}

TEST_F(Lifecycle, ScenesLoadLaterWakeTogetherAndUnloadAtTheFramesEnd)
{
    Content::AddFile("scenes/Hall.yaml", "children: {a: {Probe: }, b: {Probe: }}");
    const Task<> load = Scenes::Load("Hall");
    load.WhenDone([] { Probe::notices.emplace_back("loaded"); });
    EXPECT_FALSE(Scenes::IsLoaded("Hall"));
    RunFrames();
    // All of the scene is awake and enabled before the load is reported as done, and its Start
    // still comes in the same frame.
    EXPECT_EQ(Notices(), "a.Wake b.Wake a.Enable b.Enable loaded a.Start b.Start");

    // Moves the node out of the scene's fate, so Unload takes only its sibling.
    Scenes::FindNode("b")->KeepAcrossLoads();
    Scenes::Unload("Hall");
    EXPECT_TRUE(Scenes::FindNode("a"));
    RunFrames();
    EXPECT_EQ(Notices(), "a.Disable a.Destroy");
    EXPECT_TRUE(Scenes::FindNode("b"));

    // The unload is asked for while the load is still waiting for its frame, and it has to win.
    Scenes::Load("Hall");
    Await(Scenes::Unload("Hall"));
    EXPECT_FALSE(Scenes::IsLoaded("Hall"));
}

TEST_F(Lifecycle, TheNextWorldStartsAfresh)
{
    // The variable is static, but its value belongs to the world, so a restart turns the 5 back
    // into 0.
    static Slot<int> counter;
    *counter = 5;
    const Ref<Probe> probe = AddProbe("a");
    RunFrames();
    Notices();
    Restart();
    EXPECT_EQ(Notices(), "a.Quit a.Disable a.Destroy");
    EXPECT_FALSE(probe);
    EXPECT_EQ(*counter, 0);
    EXPECT_EQ(Time::Frame(), 0);
}

TEST_F(Lifecycle, EventsCallASnapshotAndSkipTheDead)
{
    Event<int> event;
    std::string calls;
    Probe& mortal = AddProbe("a");
    // Declared before the first handler, which captures it by reference, and filled in only when
    // the second is added.
    Subscription second{};
    event.Add([&](int depth) {
        calls += fmt::format("first{} ", depth);
        if (depth == 0) {
            event.Remove(second);
            event.Raise(1);
            mortal.GetNode().DestroyNow();
            throw Error("broken handler");
        }
    });
    second = event.Add([&calls](int depth) { calls += fmt::format("second{} ", depth); });
    event.Add(mortal, [&calls](int depth) { calls += fmt::format("mortal{} ", depth); });
    // The outer raise walks the list as it was at the start: second is still called with 0
    // although it was removed, while the inner raise no longer sees it. The last handler is
    // skipped in the outer walk because its owner has died, and the thrown error stops neither.
    event.Raise(0);
    EXPECT_EQ(calls, "first0 first1 mortal1 second0 ");
    EXPECT_TRUE(TookError("broken handler"));
    EXPECT_EQ(event.Count(), 1);
}

TEST_F(Lifecycle, TheCensusCountsEveryHandlerThatAnEventHolds)
{
    const int before = TakeCensus().handlers;
    {
        auto event = std::make_unique<Event<>>();
        Probe& mortal = AddProbe("a");
        const Subscription kept = event->Add([] {});
        event->Add(mortal, [] {});
        // A handler added during a raise copies the list; the copy walked by the raise must not stay counted.
        event->Add([&event] { event->Add([] {}); });
        event->Raise();
        // Three handlers were added by hand and one by the raise. Removing one by its subscription
        // and one by its subscriber leaves two, and copying the event does not count these again.
        EXPECT_EQ(TakeCensus().handlers, before + 4);
        event->Remove(kept);
        event->Remove(Subscriber(mortal));
        EXPECT_EQ(TakeCensus().handlers, before + 2);
        const Event<> copy = *event;
        EXPECT_EQ(TakeCensus().handlers, before + 2);
    }
    EXPECT_EQ(TakeCensus().handlers, before);
}

TEST_F(Lifecycle, ANewParentKeepsTheWorldPose)
{
    Node& parent = Build("{position: [1, 2, 3], rotation: [0, 90, 0], scale: 2}");
    Node& child = Build("{position: [5, 0, 0]}");
    child.SetParent(parent);
    EXPECT_THAT(child.Position(), IsNear(Vec3(5, 0, 0)));
    EXPECT_THAT(child.Forward(), IsNear(kForward));
    EXPECT_THAT(child.WorldScale(), IsNear(Vec3(1)));

    // The version has to change when only the parent moves, or whoever compares versions would
    // miss the child's new world pose.
    const std::uint32_t version = child.PoseVersion();
    parent.Move(kUp);
    EXPECT_NE(child.PoseVersion(), version);
    EXPECT_THAT(child.Position(), IsNear(Vec3(5, 1, 0)));
    // A node under its own descendant would close a loop.
    EXPECT_THROW(parent.SetParent(child), Error);

    child.Face(kRight);
    child.Face(Vec3(0));
    child.LookAt(child.Position());
    EXPECT_THAT(child.Forward(), IsNear(kRight)) << "facing nowhere keeps the rotation";
}

} // namespace
} // namespace tests
