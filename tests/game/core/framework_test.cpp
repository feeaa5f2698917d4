/*
 * Checks the start sequence, the actor registry, timers, the main-thread dispatcher, states, pools
 * and resource sets. Many callbacks append a word to one shared string, so a single comparison
 * proves what ran, how often and in which order. The Framework fixture clears that string and
 * supplies a small config, and ResourceSets builds on it. The pool tests compare nodes and counts
 * instead.
 */
#include "engine/assets/asset_sets.h"
#include "game/core/framework.h"
#include "game/core/framework/initial_game_steps.h"
#include "game/core/resources/game_resource_manager.h"
#include "game/core/resources/pooling_manager.h"
#include "game/core/resources/sprite_references.h"
#include "game/core/tools/main_thread_dispatcher.h"
#include "game/core/tools/state_base.h"
#include "tests/services_support/services_test.h"

#include <thread>

namespace {

using namespace engine;
using namespace Pellorin::GameCore;
using ProjectZK::Network::MainThreadDispatcher;
namespace GameResourceManager = ProjectZK::GameResource::GameResourceManager;

// Shared by the callbacks of many tests and emptied in the Framework constructor. A test outside
// that fixture would start with the words of an earlier one.
std::string trace;

struct Extra : Actor {
    void Initial() override
    {
        // Looks at all actors, inactive ones included. The word is "actor" only if each of them
        // already has its unit, so "early" in the trace means that initialising began before the
        // units were complete.
        const auto everyone = Scenes::FindAll<Actor>(Search::All);
        trace +=
            std::ranges::all_of(everyone, [](Ref<Actor> one) { return UnitOf(one) != nullptr; }) ? "actor " : "early ";
    }
};

/// Counts the blocks that it has handed out and not yet taken back.
template <class T>
struct CountingAllocator {
    using value_type = T;

    explicit CountingAllocator(int& held) : held(&held) {}
    // allocate_shared rebinds the allocator to its own block type, which needs this conversion.
    // The copy shares the counter, so rebound allocators count together.
    template <class U>
    explicit(false) CountingAllocator(const CountingAllocator<U>& other) : held(other.held)
    {
    }

    T* allocate(std::size_t count)
    {
        ++*held;
        return std::allocator<T>().allocate(count);
    }
    void deallocate(T* block, std::size_t count)
    {
        --*held;
        std::allocator<T>().deallocate(block, count);
    }
    bool operator==(const CountingAllocator&) const = default;

    // Points at the caller's counter, which must live until the last block is given back.
    int* held;
};

struct Poster : UIRoot {
    void Initial() override { trace += "view "; }
};

// Adds nothing but a type of its own, so that looking up a view by its base class can be told from
// looking it up by its exact class.
struct BigPoster : Poster {};

class Framework : public tests::ServicesTest {
protected:
    Framework()
    {
        trace.clear();
        Content::AddFile("config.yaml", "GameConfig: {statsSetting: [{name: HP, defaultValue: 7}]}");
    }

    static void Start(std::optional<GameManager::Steps> steps = {})
    {
        GameManager::Instance().StartGame(Content::Load<Data::GameConfig>("config"), Note("done"), std::move(steps));
    }

    static std::function<void()> Note(const std::string& word)
    {
        // The word is captured by copy, since the caller's temporary is long gone when a timer or
        // loader runs the callback.
        return [word] { trace += word + " "; };
    }
};

TEST_F(Framework, TheStartStepsRunOnceAndReachInactiveNodes)
{
    Node& hidden = Build("active: false");
    const Ref<BigPoster> first = hidden.Add<BigPoster>();
    Node::Create("second").Add<BigPoster>();
    const Ref<Extra> actor = hidden.Add<Extra>();
    Node::Create("other").Add<Extra>();

    Start();
    Start();
    GameManager::Instance().Initial(*actor);

    // Two actors and two views are set up once each, actors first. The second Start only calls its
    // callback, and the extra Initial for a known actor adds no word.
    EXPECT_EQ(trace, "actor actor view view done done ");
    // Of two views of the same type the first one is kept, even though its node is inactive.
    EXPECT_EQ(GetView<BigPoster>(), first);
    EXPECT_FALSE(GetView<Poster>());
    EXPECT_EQ(UnitOf(actor)->GetValue("HP"), 7);
    EXPECT_EQ(ActorOf(UnitOf(actor)), actor);
    hidden.DestroyNow();
    EXPECT_FALSE(UnitOf(actor));
}

TEST_F(Framework, TheFallenStayRegisteredWithoutHoldingTheMemoryOfTheirUnits)
{
    int heldUnits = 0; // Outlives the registry, which gives back the last blocks when it goes.
    Ingame::ActorContainer actors;
    const auto registerFallen = [&] {
        const Ref<Extra> actor = Node::Create("fallen").Add<Extra>();
        // The unit and its control block share one allocation, so a leftover weak pointer is
        // enough to keep the whole block. The counter therefore shows memory still held for units
        // that are already dead.
        actors.Register(actor, std::allocate_shared<Ingame::CombatUnit>(
                                   CountingAllocator<Ingame::CombatUnit>(heldUnits), Ingame::CombatUnit::Fields{}));
        return actor;
    };
    const Ref<Extra> first = registerFallen();
    const Ref<Extra> standing = Node::Create("standing").Add<Extra>();
    const auto unit = std::make_shared<Ingame::CombatUnit>(Ingame::CombatUnit::Fields{});
    actors.Register(standing, unit);
    for (int i = 0; i < 1000; ++i) {
        registerFallen();
    }

    // 1001 fallen units were registered. The bound leaves room for dead entries that are not
    // cleared at once, but not for a number that grows with the fallen.
    EXPECT_LT(heldUnits, 100);
    EXPECT_TRUE(actors.Has(first));
    // 1001 fallen and one standing actor: the entries of the fallen remain although their units
    // are gone.
    EXPECT_EQ(actors.GetAll().size(), 1002);
    EXPECT_EQ(actors.GetByUnit(unit), standing);
    EXPECT_EQ(actors.GetByGameObject(standing->GetNode()), standing);
}

TEST_F(Framework, AMissingStepIsLoggedAndSkipped)
{
    // The second entry is null. It is reported with its index, 1, and the sequence still reaches
    // the final callback.
    Start(GameManager::Steps{std::make_shared<InitialGameStep::InitialGameStep_InitSceneObject>(nullptr), nullptr});
    EXPECT_TRUE(TookError("m_processableItems[1] == null"));
    EXPECT_EQ(trace, "done ");
}

TEST_F(Framework, TimersFireOnceAndMayChangeEachOther)
{
    // With frames of 0.2 seconds, a delay of 0.5 is passed in the third frame, at 0.6.
    Restart({.frameTime = 0.2F});
    const std::int64_t never = TimerManager::Schedule(0, Note("zero"));
    const std::int64_t first = TimerManager::Schedule(0.5F, [never] {
        // Timer numbers are consecutive, so never + 2 is the timer scheduled right after this one.
        // Both fall due in the same frame, and the cancellation must still take effect.
        TimerManager::Cancel(never + 2);
        // Scheduled from inside a running callback, this one has to wait for a later frame, which
        // is why "next" is missing from the first check.
        TimerManager::Schedule(Time::Delta(), Note("next"));
        trace += "first ";
    });
    TimerManager::Schedule(0.5F, Note("cancelled"));
    RunFrames(3);
    EXPECT_EQ(trace, "first ");
    RunFrames(3);
    EXPECT_EQ(trace, "first next ");
    // A timer that has fired answers -1. The one with delay 0 never fires and answers 0.
    EXPECT_EQ(TimerManager::GetTime(first), -1);
    EXPECT_EQ(TimerManager::GetTime(never), 0);
}

TEST_F(Framework, AOneFrameTimerFiresInAModalView)
{
    Time::SetScale(kModalTimeScale);
    // A frame passes first, so that the delay asked for below is that of a frame under the modal
    // scale.
    RunFrames();
    TimerManager::Schedule(Time::Delta(), Note("fired"));
    RunFrames();
    EXPECT_EQ(trace, "fired ");
}

TEST_F(Framework, TheDispatcherRunsEachActionOnceInOrder)
{
    // Joining at once fixes the order: the action from the other thread is queued before the next
    // one. No dispatcher node exists yet, so the queue has to keep it.
    std::jthread([] { MainThreadDispatcher::Do(Note("thread")); }).join();
    MainThreadDispatcher::Do([] {
        MainThreadDispatcher::Do(Note("later"));
        // The error is logged and must not stop "last". The action queued by the broken one waits
        // for the next frame instead of extending the current round.
        throw Error("broken action");
    });
    MainThreadDispatcher::Do(Note("last"));
    Build("MainThreadDispatcher:");
    RunFrames();
    EXPECT_EQ(trace, "thread last ");
    RunFrames();
    EXPECT_EQ(trace, "thread last later ");
    EXPECT_TRUE(TookError("broken action"));
}

struct TickingState : DrommelGameCore::Interface::StateBase {
    void OnStart() override { ticks = 0; }
    void OnTick() override { ++ticks; }
    void OnStop() override { trace += "stopped "; }

    int ticks = 0;
};

TEST_F(Framework, StoppingAStateAgainLeavesItsSuccessorTicking)
{
    const auto first = std::make_shared<TickingState>();
    const auto second = std::make_shared<TickingState>();
    first->Start();
    RunFrames();
    first->Stop(second);
    // The first state has already handed over to the second. Stopping it again must do nothing, so
    // the second still gets both of its ticks.
    first->Stop();
    RunFrames(2);
    EXPECT_EQ(first->ticks, 1);
    EXPECT_EQ(second->ticks, 2);
}

TEST_F(Framework, ADuplicateAvatarHolderLeavesTheFirstInPlace)
{
    SpriteReferences& first = SpriteReferences::Instance();
    const Ref<Node> duplicate = Build("SpriteReferences:");
    RunFrames();
    // The later holder removes its own node, which empties the reference.
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(&SpriteReferences::Instance(), &first);
    EXPECT_FALSE(first.GetUserAvatar(3));
}

class Pools : public tests::WorldTest {
protected:
    // The template has to exist before SetUp, where the manager's list refers to it.
    Pools() { Content::AddFile("spark.yaml", ""); }

    static PoolingManager& Manager() { return *PoolingManager::instance; }
    static Ref<Node> Spark() { return Content::Template("spark"); }

    void SetUp() override { Build("PoolingManager: {hitFXs: [!template spark]}"); }
};

TEST_F(Pools, ACopyReturnedTwiceIsHandedOutOnce)
{
    Node& copy = Manager().GetPoolInstance(Spark());
    Manager().BackToPool(copy, Spark());
    Manager().BackToPool(copy, Spark());
    // If the second return had added another entry, the next two requests would get the same node
    // and two users would share it.
    EXPECT_EQ(&Manager().GetPoolInstance(Spark()), &copy);
    EXPECT_TRUE(copy.IsActive());
    EXPECT_NE(&Manager().GetPoolInstance(Spark()), &copy);
}

TEST_F(Pools, HitEffectsComeBackByThemselvesAndAreTrimmed)
{
    for (int i = 0; i < 8; ++i) {
        Manager().GetPoolInstance(0);
    }
    RunSeconds(0.9F);
    // The effects are still out after 0.9 seconds and back in the pool after 1.1, without any call
    // to BackToPool.
    EXPECT_TRUE(Manager().pools[Spark()].empty());
    RunSeconds(0.2F);
    // Destroying a pooled copy by hand leaves a dead entry. The clean-up drops it and cuts the
    // remaining seven copies down to four.
    Manager().pools[Spark()].at(0)->DestroyNow();
    Manager().DestroyNullGameObject();
    RunFrames();
    EXPECT_EQ(Manager().pools[Spark()].size(), 4U);
    EXPECT_EQ(Manager().GetNode().ChildCount(), 4);
}

class ResourceSets : public Framework {
protected:
    // The pattern takes in files directly under beasts only. parts/tail lies one folder deeper, so
    // it is neither loaded nor found by name.
    ResourceSets()
    {
        Content::AddFile("sets/Beasts.yaml", "[beasts/*]");
        for (const char* name : {"bat", "rat", "wolf", "parts/tail"}) {
            Content::AddFile(fmt::format("beasts/{}.yaml", name), "");
        }
    }

    static void Init(std::function<void()> onFailed = Note("failed"))
    {
        GameResourceManager::Init(
            "Beasts", Note("ready"), [](const std::string& name) { trace += name + " "; }, std::move(onFailed));
    }
};

TEST_F(ResourceSets, ASetLoadsOnceAndIsReleased)
{
    Init();
    Init();
    // Asking for an asset while its set is still loading is an error, unlike asking after Unload,
    // which gives null.
    EXPECT_THROW(GameResourceManager::Load("Beasts", "bat"), Error);
    RunSeconds(1);
    EXPECT_EQ(trace, "bat rat wolf ready ");
    EXPECT_EQ(GameResourceManager::Load("Beasts", "rat"), Content::Template("beasts/rat"));
    EXPECT_THROW(GameResourceManager::Load("Beasts", "tail"), Error);

    GameResourceManager::Unload("Beasts");
    EXPECT_FALSE(GameResourceManager::Load("Beasts", "rat"));
    EXPECT_EQ(AssetSets::HeldCount(), 0);
}

TEST_F(ResourceSets, SeveralFailuresCauseOneRetry)
{
    AssetSets::FailNext("beasts/bat");
    AssetSets::FailNext("beasts/wolf");
    Init([] { Init(); });
    RunSeconds(3);
    // The first round loads only rat, because bat and wolf fail. Both failures together call the
    // handler once, and the retry then loads all three. The rat of the first round is not held
    // twice, which leaves a count of 3.
    EXPECT_EQ(trace, "rat bat rat wolf ready ");
    EXPECT_EQ(AssetSets::HeldCount(), 3);
    EXPECT_TRUE(TookError("Beasts load resource failed exception="));
    EXPECT_TRUE(TookError("beasts/wolf"));
}

TEST_F(ResourceSets, AnAbandonedLoadStaysSilent)
{
    Init();
    RunFrames(2);
    GameResourceManager::Unload("Beasts");
    RunSeconds(1);
    // Only bat was done when the set was unloaded. Neither further names nor "ready" may follow,
    // and whatever was still loading has to be released too.
    EXPECT_EQ(trace, "bat ");
    EXPECT_EQ(AssetSets::HeldCount(), 0);
}

} // namespace
