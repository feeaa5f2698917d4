/*
 * Runs behaviour trees described in YAML and compares what their tasks did, frame by frame, with
 * an expected string. Make builds a tree, its TracedTasks append to the shared trace as they
 * start, end or are aborted, and Trace runs frames and hands back what was collected. The cases
 * cover composites, guards that abort running tasks, suspending and disabling, errors, copies, and
 * work on a parent's animator.
 */
#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/behavior/behavior_tree.h"
#include "tests/support/world_test.h"

namespace tests {
namespace {

using namespace engine;
using testing::HasSubstr;

// Shared by the tasks of all trees, and emptied by the fixture's constructor and by Trace.
std::string trace;

/// Writes its name with "+" when it starts, "." when it ends and "!" when it is aborted.
class TracedTask final : public BehaviorTask {
public:
    static void Describe(Type<TracedTask>& type)
    {
        // The main field is what the short form sets: "Do: a" means a task named a with the other
        // fields at their defaults.
        type.MainField("name", &TracedTask::m_name);
        type.Field("ticks", &TracedTask::m_ticks);
        type.Field("result", &TracedTask::m_result);
        type.Field("throws", &TracedTask::m_throws);
    }

private:
    void OnStart() override
    {
        trace += m_name + "+";
        // The same task object runs again when its tree repeats, so the count has to start over
        // here.
        m_ticked = 0;
    }

    TaskStatus OnUpdate() override
    {
        if (m_throws) {
            throw Error("out of order");
        }
        // With ticks at 2 the first update counts to 1 and reports Running, and the second counts
        // to 2 and gives the result. With the default of 1 the task ends in the frame it starts.
        return ++m_ticked < m_ticks ? TaskStatus::Running : m_result;
    }

    void OnAbort() override { trace += "!"; }
    void OnEnd() override { trace += m_name + ". "; }

    std::string m_name;
    int m_ticks = 1;
    TaskStatus m_result = TaskStatus::Success;
    bool m_throws = false;
    int m_ticked = 0;
};
ENGINE_REGISTER(TracedTask);

/// Holds once for each time the variable "Ready" is set, as a cooldown would.
class TakeReady final : public BehaviorCondition {
    bool Holds() override
    {
        // Asking uses up the answer: a second question in the same tick would get false. This
        // makes the condition sensitive to how often a guard is evaluated.
        const bool ready = Tree().GetBool("Ready");
        Tree().SetBool("Ready", false);
        return ready;
    }
};
ENGINE_REGISTER(TakeReady);

struct SharedMood final : SharedVariable {
    bool angry = false;
};
ENGINE_REGISTER(SharedMood);

class BehaviorTreeTest : public WorldTest {
protected:
    BehaviorTreeTest() { trace.clear(); }

    // "Do:" is a short form for TracedTask. The text in more follows the root on a new line, and
    // its indentation decides where it belongs: indented by two spaces it adds a field to the
    // tree, unindented it adds one to the node.
    BehaviorTree& Make(const std::string& root, const std::string& more = "")
    {
        return Build("BehaviorTree:\n  variables: {Ready: false, Count: 0, Mood: SharedMood}\n  root: " +
                     Replace(root, "Do:", "TracedTask:") + "\n" + more)
            .Get<BehaviorTree>();
    }

    /// What happened in those frames, with "|" after each.
    static std::string Trace(int frames)
    {
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            trace += "|";
        }
        // Taking the text out leaves the trace empty, so the next call reports just its own
        // frames.
        return std::exchange(trace, "");
    }
};

TEST_F(BehaviorTreeTest, CompositesRunTheirTasks)
{
    // Tasks that end at once run on within the same frame, so "a+a. b+|" is a single frame. An
    // aborted task still ends, which reads "!a. ". Repeat starts one round a frame: with Count <
    // 2, the rounds that find 0 and 1 run a, and the round that finds 2 fails and ends it. In
    // RandomSelector both conditions fail, so a runs once whatever the order.
    const std::pair<const char*, const char*> cases[] = {
        {"{Sequence: [Do: a, Do: {name: b, ticks: 2}, Do: c]}", "a+a. b+|b. c+c. ||"},
        {"{Sequence: [Do: {name: a, result: Failure}, Do: b]}", "a+a. |||"},
        {"{Selector: [Not: [Do: a], AlwaysFail: [Do: b], Do: c, Do: d]}", "a+a. b+b. c+c. |||"},
        {"{Sequence: [AlwaysSucceed: [RandomChance: 0, Do: a], Do: b]}", "b+b. |||"},
        {"{Sequence: [Parallel: [Do: {name: a, ticks: 2}, Do: b], Do: c]}", "a+b+b. |a. c+c. ||"},
        {"{Parallel: [Do: {name: a, ticks: 9}, Do: {name: b, ticks: 2, result: Failure}]}", "a+b+|b. !a. ||"},
        {"{Sequence: [Race: [Do: {name: a, ticks: 9}, Wait: 0.05], Do: b]}", "a+||!a. b+b. |"},
        {"{Sequence: [Repeat: {count: 2, tasks: [Do: a]}, Do: b]}", "a+a. |a+a. b+b. ||"},
        {"{Repeat: {endOnFailure: true, tasks: [If: Count < 2, SetVariable: {name: Count, add: 1}, Do: a]}}",
         "a+a. |a+a. ||"},
        {"{RandomSelector: [If: Ready, Do: a, If: Ready]}", "a+a. |||"}};
    for (const auto& [root, expected] : cases) {
        // Without this a finished tree would start over in the next frame and add to the trace.
        Make(root, "  repeat: false");
        EXPECT_EQ(Trace(3), expected) << root;
    }
}

TEST_F(BehaviorTreeTest, AGuardTakesOverAndLetsGo)
{
    // The guard sits in a Selector of its own and has two conditions, one of them negated. Ready
    // makes both hold, which aborts roam in the lower branch. Count at 1 then breaks the second,
    // which aborts the guard's own fight, and roam starts afresh.
    BehaviorTree& tree = Make(R"(
    Selector:
      - Selector: [Sequence: {abort: Both, tasks: [If: Ready, Not: [If: Count > 0], Do: {name: fight, ticks: 99}]}]
      - Do: {name: roam, ticks: 99})");
    EXPECT_EQ(Trace(2), "roam+||");
    tree.SetBool("Ready", true);
    EXPECT_EQ(Trace(2), "!roam. fight+||");
    tree.SetNumber("Count", 1);
    EXPECT_EQ(Trace(2), "!fight. roam+||");
}

TEST_F(BehaviorTreeTest, AGuardIsAskedOnceATickAndOnlyAChangeAborts)
{
    // TakeReady clears the variable when asked, so cast starts only if the answer that caused the
    // abort is also used to enter the sequence. The condition on Count holds all the time without
    // a change and therefore does not interrupt roam.
    BehaviorTree& tree = Make(R"(
    Selector:
      - Sequence: {abort: LowerPriority, tasks: [TakeReady, Do: {name: cast, ticks: 2}]}
      - Sequence: {abort: LowerPriority, tasks: [If: Count == 0, Do: {name: miss, result: Failure}]}
      - Do: {name: roam, ticks: 99})");
    EXPECT_EQ(Trace(3), "miss+miss. roam+|||");
    tree.SetBool("Ready", true);
    // Ready is false again in the second frame, but LowerPriority does not abort the guard's own
    // tasks, so cast runs to its end.
    EXPECT_EQ(Trace(2), "!roam. cast+|cast. |");
}

TEST_F(BehaviorTreeTest, DisablingAbortsWhereSuspendingKeeps)
{
    BehaviorTree& tree = Make("{Sequence: [Do: a, Do: {name: b, ticks: 2}]}");
    EXPECT_EQ(Trace(1), "a+a. b+|");
    tree.Suspend();
    EXPECT_EQ(Trace(3), "|||");
    tree.Resume();
    // The suspended task kept its count of ticks, so b needs just one more update. The tree then
    // repeats from the start in the next frame.
    EXPECT_EQ(Trace(2), "b. |a+a. b+|");
    tree.Suspend();
    tree.SetEnabled(false);
    // The abort happens inside SetEnabled, without a frame, even though the tree is suspended.
    EXPECT_EQ(trace, "!b. ");
    tree.SetEnabled(true);
    // The first "!b. " is left from before, as the trace was read without being taken. Enabling
    // also lifts the suspension and starts from the first task.
    EXPECT_EQ(Trace(1), "!b. a+a. b+|");
}

TEST_F(BehaviorTreeTest, ATaskMayStopItsOwnTree)
{
    // Suspend takes effect before the next task, so b waits for Resume. SetActive(false) aborts
    // the parallel task a, and c does not start.
    BehaviorTree& tree = Make("{Parallel: [Do: {name: a, ticks: 9}, "
                              "Sequence: [Call: Suspend, Do: b, Call: SetActive(false), Do: c]]}");
    EXPECT_EQ(Trace(2), "a+||");
    tree.Resume();
    EXPECT_EQ(Trace(2), "b+b. !a. ||");
}

TEST_F(BehaviorTreeTest, ATaskThatThrowsFails)
{
    Make("{Selector: [Do: {name: a, throws: true}, Do: b]}");
    // The throwing task is ended as usual and counts as failed, so the Selector goes on to b.
    EXPECT_EQ(Trace(1), "a+a. b+b. |");
    EXPECT_TRUE(TookError("out of order"));
}

TEST_F(BehaviorTreeTest, CopiesOfAnIncludedTreeHaveTheirOwnStateAndTargets)
{
    // Both trees come from one included file, and the copy is made from the first node. Setting
    // Ready and Mood on the copy must switch off the copy's own Lamp and leave the first node's
    // variables and child alone.
    Content::AddFile("trees/lamp.yaml", "Sequence: [If: Ready, Call: Lamp.SetActive(false)]");
    BehaviorTree& first = Make("!include trees/lamp", "children: {Lamp: {}}");
    BehaviorTree& second = first.GetNode().Copy().Get<BehaviorTree>();
    second.SetBool("Ready", true);
    second.FindVariable<SharedMood>("Mood")->angry = true;
    RunFrames();
    EXPECT_TRUE(first.GetNode().Child(0).IsActive());
    EXPECT_FALSE(second.GetNode().Child(0).IsActive());
    EXPECT_FALSE(first.FindVariable<SharedMood>("Mood")->angry);
    // Count exists but is not a SharedMood, so asking for it with that type gives null.
    EXPECT_EQ(first.FindVariable<SharedMood>("Count"), nullptr);
}

TEST_F(BehaviorTreeTest, AnItemsTreeWorksItsWearersAnimator)
{
    // The tree sits on a child without an Animator and works the one on its parent. At first
    // neither condition holds, so the last task fires the Cast trigger. Once the state is Cast,
    // Rate is set to 2, and the next tick finds Rate > 1 and plays Rest.
    Node& wearer = Build(R"(
Animator:
  controller: {parameters: {Cast: trigger, Rate: 1}, states: {Default: {to: {Cast: Cast}}, Cast: , Rest: }}
children:
  Item:
    BehaviorTree:
      root:
        Selector:
          - Sequence: [IfAnimator: Rate > 1, PlayAnimatorState: Rest]
          - Sequence: [IfAnimatorState: Cast, SetAnimatorParameter: {name: Rate, value: 2}]
          - SetAnimatorParameter: Cast
)");
    RunFrames(2);
    EXPECT_TRUE(wearer.Get<Animator>().IsInState("Cast"));
    RunFrames();
    EXPECT_TRUE(wearer.Get<Animator>().IsInState("Rest"));
}

TEST_F(BehaviorTreeTest, MistakesAreReported)
{
    EXPECT_THAT(LoadErrorOf("BehaviorTree: {root: {Sequence: []}}"), HasSubstr("at least one task"));
    EXPECT_THAT(LoadErrorOf("BehaviorTree: {root: {Sequence: {abort: Self, tasks: [Wait]}}}"),
                HasSubstr("needs a condition"));
    // An unknown variable name does not stop the tree from loading, and the error appears when the
    // condition is asked.
    Make("{If: Redy}");
    RunFrames(2);
    EXPECT_TRUE(TookError("no variable 'Redy'"));
}

} // namespace
} // namespace tests
