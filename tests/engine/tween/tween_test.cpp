/*
 * Runs tweens in frames of a fixed length and compares the positions after each frame with values
 * worked out by hand. Where no ease is named, the default one has covered 0.75 of the way at half
 * time, which explains most of the uneven numbers. A tween belongs to the node or component it was
 * made for, and the tests check what its end, its killing or its owner's death does to callbacks
 * and to the tweens chained behind it.
 */
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;
using tests::IsNear;

class TweenTest : public tests::WorldTest {
protected:
    // At 0.1 seconds a frame, the usual length of 0.2 gives one value at the middle and one at the
    // end.
    TweenTest() { Restart({.frameTime = 0.1F}); }

    /// The node's x after each of the next frames.
    static std::vector<float> Trace(const Node& node, int frames)
    {
        std::vector<float> xs;
        while (Count(xs) < frames) {
            RunFrames();
            xs.push_back(node.Position().x);
        }
        return xs;
    }

    static auto Are(std::vector<float> values) { return Pointwise(FloatNear(1e-4F), std::move(values)); }
};

TEST_F(TweenTest, StartsFromWhereTheNodeIsAfterTheDelayAndCompletesOnceWhileInactive)
{
    Node& node = Node::Create("Node");
    node.SetActive(false);
    int completions = 0;
    const Tween tween = Tween::Move(node, {6, 0, 0}, 0.2F).Delayed(0.2F).OnComplete([&] { ++completions; });
    RunFrames();
    node.SetPosition({2, 0, 0});
    // The delay ends with the first of these frames, and only then is the start read: from 2 the
    // middle is 2 + 4 * 0.75 = 5. A start read at creation would give 4.5.
    EXPECT_THAT(Trace(node, 3), Are({2, 5, 6}));
    EXPECT_FALSE(tween.IsRunning());
    RunFrames(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, LoopsAndYoyos)
{
    Node& node = Node::Create("Node");
    Tween::MoveLocal(node, {2, 0, 0}, 0.2F).Eased(Ease::Linear).Yoyo();
    // The way back is a second run of the same length, and the last frame shows that it stops
    // there.
    EXPECT_THAT(Trace(node, 5), Are({1, 2, 1, 0, 0}));

    const Tween endless = Tween::Move(node, {5, 0, 0}, 0.25F).Eased(Curve(Ease::Linear)).Loops(Tween::kForever);
    // A round lasts two and a half frames, and what is left of a frame goes into the next round:
    // at 0.3 seconds the tween is 0.05 into round two, so x is 1. Killing it leaves the node where
    // it is.
    EXPECT_THAT(Trace(node, 4), Are({2, 4, 1, 3}));
    endless.Kill();
    EXPECT_THAT(Trace(node, 1), Are({3}));
}

TEST_F(TweenTest, OnlyRealTimeRunsInAModalView)
{
    Node& node = Node::Create("Node");
    auto& group = node.Add<CanvasGroup>();
    Time::SetScale(1e-5F);
    Tween::Scale(node, 3, 0.2F);
    Tween::Fade(group, 0, 0.2F).InRealTime();
    Tween::RotateLocal(node, {0, 350, 0}, 0.2F).Eased(Ease::Linear).InRealTime();
    RunFrames();
    // From 0 to 350 degrees the turn takes the short way of -10, so its middle is -5, which reads
    // as 355.
    EXPECT_NEAR(node.Euler().y, 355, 0.01F);
    RunFrames();
    EXPECT_THAT(node.LocalScale(), IsNear(Vec3(1)));
    EXPECT_EQ(group.Alpha(), 0);
}

TEST_F(TweenTest, TheNewestHasTheLastWordAndAllComplete)
{
    Node& node = Node::Create("Node");
    std::vector<int> completed;
    const auto setX = [&node](float x) { node.SetPosition({x, 0, 0}); };
    Tween::Between(node, 0.0F, 100, 0.2F, setX).OnComplete([&] { completed.push_back(1); });
    Tween::Between(node, 0.0F, 2, 0.2F, setX).Eased(Ease::Linear).OnComplete([&] { completed.push_back(2); });
    // Both write x in every frame, in the order they were started, so the second overwrites the
    // first, whose last value would be 100.
    EXPECT_THAT(Trace(node, 2), Are({1, 2}));
    EXPECT_THAT(completed, ElementsAre(1, 2));
}

TEST_F(TweenTest, AChainRunsInOrderAndDiesAsOne)
{
    Node& node = Node::Create("Node");
    // The second move is made while the node is still at 0 but reads its start when its turn
    // comes; otherwise it would stand still at 0 instead of going from 4 through 1.
    const auto outAndBack = [&node] { return Tween::Move(node, {4, 0, 0}, 0.2F).Then(Tween::Move(node, {}, 0.2F)); };
    outAndBack();
    EXPECT_THAT(Trace(node, 4), Are({3, 4, 1, 0}));

    const Tween chain = outAndBack();
    RunFrames();
    // Killed in its first part at x = 3, the chain must not go on to the second.
    chain.Kill();
    EXPECT_THAT(Trace(node, 3), Are({3, 3, 3}));
    EXPECT_EQ(Tween::LiveCount(), 0);
}

TEST_F(TweenTest, NothingCompletesForTheKilledOrTheDestroyed)
{
    const auto fail = [] { ADD_FAILURE() << "completed"; };
    Node& killed = Node::Create("Killed");
    Node& destroyed = Node::Create("Destroyed");
    Node& spared = Node::Create("Spared");
    Tween::Scale(killed, 2, 0.2F).OnComplete(fail);
    // The follower moves another node that lives on, but it waits on a tween that dies with its
    // own node, so it never runs.
    Tween::Scale(destroyed, 2, 0.2F).OnComplete(fail).Then(Tween::Move(spared, kUp, 0.1F));
    // This callback is bound to the destroyed node: the tween reaches its end, and only the call
    // is left out.
    Tween::Scale(spared, 2, 0.2F).OnComplete(destroyed, fail);
    RunFrames();
    Tween::KillAll(killed);
    destroyed.DestroyNow();
    RunFrames(4);
    EXPECT_THAT(killed.LocalScale(), IsNear(Vec3(1.75F)));
    EXPECT_EQ(spared.LocalScale(), Vec3(2));
    EXPECT_EQ(spared.Position(), Vec3());
    EXPECT_EQ(Tween::LiveCount(), 0);
}

TEST_F(TweenTest, AFailureEndsOnlyItsTweenAndCallbacksMayStartMore)
{
    Node& node = Node::Create("Node");
    Tween::Between(node, 0.0F, 1, 1, [](float) { throw Error("broken setter"); });
    // A length of 0 completes in the first frame. Its callback then adds a hundred tweens while
    // the tweens are being run, and they take effect one frame later.
    Tween::Scale(node, 2, 0).OnComplete([&node] {
        for (int i = 0; i < 100; ++i) {
            Tween::Move(node, kRight, 0);
        }
    });
    EXPECT_THAT(Trace(node, 2), Are({0, 1}));
    EXPECT_TRUE(TookError("broken setter"));
}

TEST_F(TweenTest, OverlappingShakesStayWithinTheirStrengthAndLeaveNoTrace)
{
    Node& node = Build("{position: [5, 0, 0], scale: 2}");
    float widest = 0;
    for (int frame = 0; frame < 12; ++frame) {
        // New shakes start in four frames running, on top of those not yet over. The eight frames
        // after that give the last ones time to end.
        if (frame < 4) {
            Tween::ShakePosition(node, 0.2F, 0.5F);
            Tween::ShakeScale(node, 0.2F, 0.5F);
            Tween::PunchScale(node, 0.2F, 0.3F);
        }
        RunFrames();
        widest = std::max(widest, Distance(node.Position(), {5, 0, 0}));
    }
    EXPECT_THAT(widest, testing::AllOf(testing::Gt(0.05F), testing::Le(0.2F)));
    // Exact equality is meant: an offset that was added and taken away again would leave a
    // rounding error.
    EXPECT_EQ(node.Position(), Vec3(5, 0, 0));
    EXPECT_EQ(node.LocalScale(), Vec3(2));
}

} // namespace
} // namespace engine
