/*
 * Runs coroutines on a Worker component and compares the order of events they append to one shared
 * string, trace. Farewell objects inside the coroutines add an entry when a frame is unwound, so
 * stopping, failing and destruction become visible in that order. The fixture empties trace before
 * each test, and frames advance only when a test runs them or awaits something.
 */
#include "tests/support/world_test.h"

namespace engine {
namespace {

std::string trace;

class Worker;

/// Notes when a coroutine's frame is unwound, and whether its object was still there.
struct Farewell {
    explicit Farewell(Worker& worker);
    Farewell(const Farewell&) = delete;
    Farewell& operator=(const Farewell&) = delete;
    ~Farewell();

    Ref<Worker> owner;
};

class Worker : public Component {
public:
    Routine Count(int steps)
    {
        const Farewell farewell(*this);
        for (int step = 0; step < steps; ++step) {
            trace += fmt::format("{} ", step);
            co_await NextFrame();
        }
    }

    // Reaches "outer" only if inner runs to its end; a stop or a failure inside inner ends this
    // routine too.
    Routine Nest(Routine inner)
    {
        co_await inner;
        trace += "outer ";
    }

    Routine StopItself()
    {
        const Farewell farewell(*this);
        // Stopping from within does not cut the running code short. The frame is unwound at the
        // next co_await, so "ran-on" is noted and "resumed" is not.
        StopRoutines();
        trace += "ran-on ";
        co_await NextFrame();
        trace += "resumed ";
    }

    Routine Break()
    {
        co_await NextFrame();
        throw Error("snapped");
    }

    Routine Follow(Task<int> task) { trace += fmt::format("got{} ", co_await task); }

    Task<int> Answer(float seconds)
    {
        const Farewell farewell(*this);
        co_await RealSeconds(seconds);
        // Reads a member after the wait, when the node may already be destroyed. The component
        // must stay in memory until the coroutine is done.
        co_return m_answers.front();
    }

private:
    std::vector<int> m_answers{42};
};

Farewell::Farewell(Worker& worker) : owner(worker) {}

Farewell::~Farewell()
{
    // The reference turns empty once the worker is destroyed, even while a coroutine still keeps
    // its memory.
    trace += owner ? "left " : "orphaned ";
}

Task<int> Double(Task<int> task)
{
    co_return 2 * co_await task;
}

Task<> Sleep(float gameSeconds)
{
    co_await GameSeconds(gameSeconds);
}

// A coroutine may outlast the call that made it. Values are moved into its frame and components
// are kept in memory, but a plain reference or a string_view could point at something already
// gone.
static_assert(detail::kOwnsParameters<Worker&, std::string, int>);
static_assert(!detail::kOwnsParameters<Farewell&>, "nothing would keep a plain object in memory");
static_assert(!detail::kOwnsParameters<Worker&, const std::string&> && !detail::kOwnsParameters<std::string_view>);

class Coroutines : public tests::WorldTest {
protected:
    Coroutines() { trace.clear(); }

    Worker& m_worker = Node::Create("worker").Add<Worker>();
};

TEST_F(Coroutines, ARoutineRunsAtOnceAndNests)
{
    // Step 0 runs within StartRoutine, the first frame adds 1, and the second ends the loop and
    // lets the outer routine finish.
    const RoutineHandle handle = m_worker.StartRoutine(m_worker.Nest(m_worker.Count(2)));
    EXPECT_EQ(trace, "0 ");
    RunFrames(2);
    EXPECT_EQ(trace, "0 1 left outer ");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Coroutines, ARoutineStopsWithItsNodeButNotWithItsSwitch)
{
    const Completion<int> late;
    m_worker.StartRoutine(m_worker.Follow(late.GetTask()));
    m_worker.StartRoutine(m_worker.Nest(m_worker.Count(9)));
    m_worker.SetEnabled(false);
    RunFrames();
    m_worker.GetNode().SetActive(false);
    // The expected trace has no second 0, so the refused routine's body did not start.
    EXPECT_THROW(m_worker.StartRoutine(m_worker.Count(1)), Error);
    m_worker.GetNode().SetActive(true);
    // Follow was stopped with the node, so the late answer adds no "got1", and switching the node
    // on again revives nothing.
    late.Succeed(1);
    RunFrames();
    EXPECT_EQ(trace, "0 1 left ");
}

TEST_F(Coroutines, ARoutineEndsWithItsObject)
{
    Worker& other = Node::Create("other").Add<Worker>();
    m_worker.StartRoutine(m_worker.Count(9));
    other.StartRoutine(other.Count(9));
    // Destroy takes effect during the next frame, after the routine has counted 1, while
    // DestroyNow unwinds at once. Hence "left" stands between the two starts and the 1.
    m_worker.GetNode().Destroy();
    other.GetNode().DestroyNow();
    RunFrames(3);
    EXPECT_EQ(trace, "0 0 left 1 left ");
}

TEST_F(Coroutines, ARoutineMayStopItself)
{
    m_worker.StartRoutine(m_worker.Nest(m_worker.StopItself()));
    RunFrames();
    EXPECT_EQ(trace, "ran-on left ");
}

TEST_F(Coroutines, ANestedFailureEndsTheWholeRoutineAndIsLoggedOnce)
{
    m_worker.StartRoutine(m_worker.Nest(m_worker.Break()));
    RunFrames(2);
    EXPECT_EQ(trace, "");
    EXPECT_TRUE(TookError("Worker::Nest(Routine) failed: snapped"));
}

TEST_F(Coroutines, ATaskOutlivesItsHandleAndItsObject)
{
    const Task<int> doubled = Double(m_worker.Answer(0.2F));
    // The worker goes while Answer is still waiting. The 42 is read later all the same and doubled
    // to 84.
    m_worker.GetNode().DestroyNow();
    EXPECT_EQ(Await(doubled), 84);
    EXPECT_EQ(trace, "orphaned ");
    EXPECT_EQ(Double(doubled).Result(), 168) << "a finished await must not pause";
}

TEST_F(Coroutines, RealWaitsIgnoreTheTimeScale)
{
    // At this scale 0.1 game seconds take 10,000 real ones, so three frames cannot finish the
    // scaled wait.
    Time::SetScale(1e-5F);
    const Task<> scaled = Sleep(0.1F);
    const Task<int> real = m_worker.Answer(0.1F);
    RunFrames(2);
    EXPECT_FALSE(real.IsDone());
    RunFrames();
    EXPECT_TRUE(real.IsDone());
    EXPECT_FALSE(scaled.IsDone());
}

TEST_F(Coroutines, OnlyAFailureThatNobodyLooksAtIsLogged)
{
    const Completion<int> request;
    // The task returned here is dropped, so its failure is logged. The second Double is watched by
    // WhenAll, which still waits for Sleep before it passes the failure on.
    Double(request.GetTask());
    const Task<> watched = WhenAll({Sleep(0.1F), Double(request.GetTask())});
    request.Fail(std::make_exception_ptr(Error("refused")));
    EXPECT_TRUE(TookError("Double(Task<int>) failed: refused"));
    EXPECT_FALSE(watched.IsDone());
    EXPECT_THROW(Await(watched), Error);
}

TEST_F(Coroutines, UnfinishedWorkIsUnwoundWhenTheWorldEnds)
{
    m_worker.Answer(100);
    m_worker.StartRoutine(m_worker.Count(100));
    EndWorld();
    // Both frames note "left" and not "orphaned", so they are unwound while the worker still
    // exists.
    EXPECT_EQ(trace, "0 left left ");
}

} // namespace
} // namespace engine
