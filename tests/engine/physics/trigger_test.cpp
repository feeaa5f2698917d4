/*
 * Moves, resizes, switches and removes colliders, and checks which trigger notices come out and in
 * what order. Probes on the nodes write their notices into one list owned by the fixture, and Step
 * runs the world and hands that list over, leaving it empty. A notice therefore belongs to
 * whatever changed since the last Step. A frame lasts as long as a physics step here, which lets
 * the tests count steps by counting frames.
 */
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes "A+B" when B enters A and "A-B" when it leaves.
class TriggerProbe : public Component {
public:
    // Must be set before the world runs, as the handlers write through it without a check.
    std::vector<std::string>* notices = nullptr;
    std::function<void(Collider&)> onEnter;
    int stays = 0;

private:
    void OnTriggerEnter(Collider& other) override
    {
        notices->push_back(GetNode().Name() + "+" + other.GetNode().Name());
        if (onEnter) {
            onEnter(other);
        }
    }
    void OnTriggerStay(Collider& /*other*/) override { ++stays; }
    void OnTriggerExit(Collider& other) override
    {
        notices->push_back(GetNode().Name() + "-" + other.GetNode().Name());
    }
};

class TriggerTest : public tests::WorldTest {
protected:
    // With frames of any other length a call to Step could run no physics step, or several.
    TriggerTest() { Restart({.frameTime = Time::kPhysicsStep}); }

    Node& Probed(const std::string& name, const std::string& fields)
    {
        Node& node = Build("{" + fields + "}");
        node.SetName(name);
        node.Add<TriggerProbe>().notices = &m_notices;
        return node;
    }

    Node& Zone(const std::string& name) { return Probed(name, "SphereCollider: {radius: 1, isTrigger: true}"); }
    Node& Solid(const std::string& name) { return Probed(name, "CapsuleCollider: {}"); }

    std::vector<std::string> Step()
    {
        RunFrames();
        // Notices from frames run outside Step stay in the list and come out with the next one, so
        // they cannot go unseen.
        return std::exchange(m_notices, {});
    }

    std::vector<std::string> m_notices;
};

TEST_F(TriggerTest, EntersStaysAndExitsAsAParentMoves)
{
    Node& zone = Zone("Zone");
    Node& rig = Node::Create("Rig");
    Solid("Hero").SetParent(rig);
    // The zone reaches 1 and the capsule 0.5, so they touch below a distance of 1.5: 1.6 is clear
    // and 1.4 touches. Moving just the parent shows that the world position counts.
    rig.SetPosition({1.6F, 0, 0});
    EXPECT_THAT(Step(), IsEmpty());

    rig.SetPosition({1.4F, 0, 0});
    EXPECT_THAT(Step(), ElementsAre("Zone+Hero", "Hero+Zone"));
    RunFrames(3);
    // The step that enters counts as no stay, so three further frames give 3 and not 4; the step
    // that exits adds none either.
    EXPECT_EQ(zone.Get<TriggerProbe>().stays, 3);

    rig.SetPosition({1.6F, 0, 0});
    EXPECT_THAT(Step(), ElementsAre("Zone-Hero", "Hero-Zone"));
    EXPECT_EQ(zone.Get<TriggerProbe>().stays, 3);
}

TEST_F(TriggerTest, ScalingAndResizingCountAndOnlySolidsIgnoreEachOther)
{
    Node& a = Zone("A");
    Zone("B").SetPosition({3, 0, 0});
    Node& solid = Solid("C");
    solid.SetPosition({0, 0, 50});
    Solid("D").SetPosition({0, 0, 50});
    EXPECT_THAT(Step(), IsEmpty());

    // A sphere takes the largest of its scales, so stretching along y also widens it along x: 2.5
    // + 1 exceeds the distance of 3.
    a.SetLocalScale({1, 2.5F, 1});
    EXPECT_THAT(Step(), ElementsAre("A+B", "B+A"));
    // The radius is scaled too: 0.5 * 2.5 + 1 = 2.25, which is less than 3.
    a.Get<SphereCollider>().SetRadius(0.5F);
    EXPECT_THAT(Step(), ElementsAre("A-B", "B-A"));
    // The two solids have shared one place since the start without a notice; one of them becoming
    // a trigger is enough for both to hear.
    solid.Get<Collider>().SetTrigger(true);
    EXPECT_THAT(Step(), ElementsAre("C+D", "D+C"));
}

TEST_F(TriggerTest, DisablingRaisesNoExitAndEnablingEntersAgain)
{
    Node& zone = Zone("Zone");
    Node& hero = Solid("Hero");
    // Takes the first enters out of the list.
    Step();

    zone.Get<Collider>().SetEnabled(false);
    EXPECT_THAT(Step(), IsEmpty());
    zone.Get<Collider>().SetEnabled(true);
    EXPECT_THAT(Step(), ElementsAre("Zone+Hero", "Hero+Zone"));

    // No step runs between the two calls, and still the touch counts as a new one.
    hero.SetActive(false);
    hero.SetActive(true);
    EXPECT_THAT(Step(), ElementsAre("Zone+Hero", "Hero+Zone"));

    hero.DestroyNow();
    Solid("Heir");
    EXPECT_THAT(Step(), ElementsAre("Zone+Heir", "Heir+Zone"));
}

TEST_F(TriggerTest, WhatAHandlerRemovesGetsAndCausesNoQueuedNotice)
{
    for (const auto& remove : std::vector<std::function<void(Node&)>>{&Node::Destroy, &Node::DestroyNow,
                                                                      [](Node& node) { node.SetActive(false); }}) {
        Node& coin = Zone("Coin");
        // The handler refers to variables of this round, which is enough because it runs within
        // the Step below.
        coin.Get<TriggerProbe>().onEnter = [&](Collider&) { remove(coin); };
        Node& first = Solid("First");
        Node& second = Solid("Second");
        // The coin touches both solids in the same step. Once it has gone during its first notice,
        // neither First's side of that touch nor the touch with Second may be told.
        EXPECT_THAT(Step(), ElementsAre("Coin+First"));
        first.DestroyNow();
        second.DestroyNow();
    }
}

TEST_F(TriggerTest, EveryComponentHearsOfATouchThatTheFirstOneMadeFatal)
{
    Node& shot = Zone("Shot");
    shot.Get<TriggerProbe>().onEnter = [](Collider& other) { other.SetEnabled(false); };
    shot.Add<TriggerProbe>().notices = &m_notices;
    Solid("Imp");
    // Both probes on the shot hear of the touch although the first one switched the other collider
    // off, but the imp, whose collider is now off, hears nothing.
    EXPECT_THAT(Step(), ElementsAre("Shot+Imp", "Shot+Imp"));
}

TEST_F(TriggerTest, ExitsComeBeforeEntersAndOlderCollidersFirst)
{
    Node& older = Zone("Older");
    Node& younger = Zone("Younger");
    Node& left = Zone("Left");
    Node& hero = Build("CapsuleCollider: {}");
    hero.SetName("Hero");
    // The younger zone is moved first, so that the expected order can come from age and not from
    // the moves. Both end 1.2 from the hero's later place, within reach, and 2.4 from each other,
    // out of reach.
    younger.SetPosition({11.2F, 0, 0});
    older.SetPosition({8.8F, 0, 0});
    left.SetPosition({0, 0, 1});
    Step();
    hero.SetPosition({10, 0, 0});
    EXPECT_THAT(Step(), ElementsAre("Left-Hero", "Older+Hero", "Younger+Hero"));
}

TEST_F(TriggerTest, ContentKeepsLayersApartBothWays)
{
    NameLayer("Ghost", 20);
    NameLayer("Wall", 21);
    // The file names the pair from the ghost's side alone; moving the wall below tries it from the
    // other.
    Content::AddFile("settings/physics.yaml", "apart: {Ghost: [Wall]}");
    Node& ghost = Probed("Ghost", "layer: Ghost, SphereCollider: {isTrigger: true}");
    Node& wall = Probed("Wall", "layer: Wall, BoxCollider: {}");
    EXPECT_THAT(Step(), IsEmpty());
    wall.Move({0.1F, 0, 0});
    EXPECT_THAT(Step(), IsEmpty());

    // The two still overlap, so the change of layer by itself has to raise the enters.
    ghost.SetLayer(0);
    EXPECT_THAT(Step(), ElementsAre("Ghost+Wall", "Wall+Ghost"));
}

} // namespace
} // namespace engine
