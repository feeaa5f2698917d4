/*
 * Drives one world through frames of a fixed order, with starts run between the stages so that
 * what one stage spawns is ready for the next. Components and systems do not run by themselves:
 * they enter queues and lists in `State`, which the frame works through. Notices may add to these
 * while they are being worked through, so the loops take a batch out first or use containers that
 * tolerate growth. Destruction is gathered during the frame and done at one point near its end.
 */
#include "engine/scene/runtime.h"

#include "engine/base/creation_order.h"
#include "engine/base/random.h"
#include "engine/base/slot.h"
#include "engine/scene/delayed_calls.h"
#include "engine/scene/scenes.h"
#include "engine/scene/update_list.h"

#include <algorithm>
#include <array>
#include <list>

namespace engine {
namespace {

Runtime* current = nullptr;

// `Layout` must stay the last phase: it has the value 10, which gives 11 lists, and a phase placed
// after it would index past the array.
constexpr std::size_t kPhaseCount = static_cast<std::size_t>(Phase::Layout) + 1;

} // namespace

struct Runtime::State {
    float frameTime = Time::kFrame;
    bool focused = true;
    bool paused = false;
    bool quitRequested = false;
    bool ending = false;

    /// Lists, because a system may first be used, and so be scheduled, while its phase runs.
    std::array<std::list<std::function<void()>>, kPhaseCount> systems;
    // A component enabled again before its start is entered again, so `Start` itself must tell
    // whether a start is still due.
    std::vector<Ref<Component>> unstarted;
    UpdateList physicsSteps = UpdateList::PhysicsSteps();
    UpdateList updates = UpdateList::Updates();
    UpdateList lateUpdates = UpdateList::LateUpdates();
    DelayedCalls calls;
    std::vector<Ref<Object>> doomed;
    // These may be the last owners, so clearing the list frees the objects.
    std::vector<std::shared_ptr<Object>> buried;
};

Runtime::Runtime() : Runtime(Options()) {}

Runtime::Runtime(Options options) : m_state(std::make_unique<State>())
{
    // Thrown before any shared state is touched. The destructor does not run for a constructor
    // that throws, so the existing runtime stays current.
    if (current) {
        throw Error("only one runtime can exist at a time");
    }
    ResetSlots();
    detail::RestartCreationOrder();
    current = this;
    Random() = RandomSource(options.seed);
    SetFrameTime(options.frameTime);
}

Runtime::~Runtime()
{
    m_state->ending = true;
    Broadcast("OnQuit", [](Component& component) { component.OnQuit(); });
    detail::Fiber::StopAll();
    Scenes::DestroyAll();
    // The quit notices and the destruction above may have started new tasks or routines, hence the
    // second stop.
    detail::Fiber::StopAll();
    m_state->calls = {};
    m_state->buried.clear();
    ResetSlots();
    // Cleared last, because the steps above still reach this runtime through `Current`; expiring a
    // tree, for one, buries its nodes there.
    current = nullptr;
}

Runtime& Runtime::Current()
{
    if (!current) {
        throw Error("there is no runtime");
    }
    return *current;
}

void Runtime::RunFrame()
{
    Clock::Get().Advance(m_state->frameTime);
    Run(Phase::Input);
    Run(Phase::Services);
    Wait::ResumeDue(detail::Fiber::Kind::Task);
    RunStarts();
    RunPhysicsSteps();
    Run(Phase::Pointer);
    RunStarts();
    m_state->updates.Run();
    Run(Phase::Behavior);
    m_state->calls.RunDue();
    Wait::ResumeDue(detail::Fiber::Kind::Routine);
    Run(Phase::Tweens);
    // A component spawned and enabled in an update is started here, so it gets its first late
    // update in this frame and its first update in the next.
    RunStarts();
    Run(Phase::Animation);
    Run(Phase::Agents);
    RunStarts();
    m_state->lateUpdates.Run();
    m_state->calls.RunDue(); // Only calls without a delay can be due again; they must not wait for the next update.
    Run(Phase::Camera);
    // What was destroyed during the frame is still there for the camera phase and gone for effects
    // and layout. A destroy requested in those last two phases waits for the next frame.
    RunDestruction();
    Run(Phase::Effects);
    Run(Phase::Layout);
}

void Runtime::SetFrameTime(float seconds)
{
    m_state->frameTime = seconds;
    // At frame 0 the deltas are set directly, so code that reads them before the first frame sees
    // the new length. Later a new length reaches the clock with the next `Advance`.
    if (Clock& clock = Clock::Get(); clock.frame == 0) {
        clock.delta = clock.realDelta = seconds;
    }
}

void Runtime::Schedule(Phase phase, std::function<void()> step)
{
    m_state->systems[static_cast<std::size_t>(phase)].push_back(std::move(step));
}

void Runtime::SetFocused(bool focused)
{
    // The new state is stored before the notices go out, and setting the same value again sends
    // none.
    if (std::exchange(m_state->focused, focused) != focused) {
        Broadcast("OnFocusChanged", [focused](Component& component) { component.OnFocusChanged(focused); });
    }
}

void Runtime::SetPaused(bool paused)
{
    if (std::exchange(m_state->paused, paused) != paused) {
        Broadcast("OnPauseChanged", [paused](Component& component) { component.OnPauseChanged(paused); });
    }
}

void Runtime::RequestQuit()
{
    m_state->quitRequested = true;
}

bool Runtime::IsQuitRequested() const
{
    return m_state->quitRequested;
}

bool Runtime::IsEnding() const
{
    return m_state->ending;
}

void Runtime::OnEnabled(Component& component)
{
    if (!component.m_started) {
        m_state->unstarted.emplace_back(component);
    }
    // All three lists are offered the component; each takes it only if it wants that pass and is
    // not listed there yet.
    for (UpdateList* list : {&m_state->physicsSteps, &m_state->updates, &m_state->lateUpdates}) {
        list->Add(component);
    }
}

void Runtime::DestroyLater(Object& object)
{
    m_state->doomed.emplace_back(object);
}

void Runtime::Bury(std::shared_ptr<Object> object)
{
    m_state->buried.push_back(std::move(object));
}

int Runtime::DelayedCallCount() const
{
    return m_state->calls.Count();
}

DelayedCalls& Runtime::Calls()
{
    return m_state->calls;
}

void Runtime::Run(Phase phase)
{
    // A step appended to this phase by a running step is still reached in the same pass.
    for (const auto& step : m_state->systems[static_cast<std::size_t>(phase)]) {
        Contain("An engine system", step);
    }
}

void Runtime::RunStarts()
{
    while (!m_state->unstarted.empty()) {
        // What a start enables goes into a fresh list and so into the next round of this same
        // call, even if its order is lower than that of components still waiting in this round.
        std::vector<Ref<Component>> round = std::exchange(m_state->unstarted, {});
        // The sort below dereferences every entry, so the empty ones must go first. Orders 5, 0, 5
        // then become 0, 5, 5, with the two fives still in the order they were enabled.
        std::erase(round, nullptr);
        std::ranges::stable_sort(round, {},
                                 [](const Ref<Component>& component) { return component->GetType().Order(); });
        for (const Ref<Component>& component : round) {
            if (component) {
                component->Start();
            }
        }
    }
}

void Runtime::RunPhysicsSteps()
{
    Clock& clock = Clock::Get();
    // Starts run with the physics flag off, although they fall inside a step, and the flag is put
    // back for the rest of that step.
    const auto runStarts = [&] {
        clock.inPhysicsStep = false;
        RunStarts();
        clock.inPhysicsStep = true;
    };
    while (clock.TakePhysicsStep()) {
        m_state->physicsSteps.Run();
        runStarts(); // What a step has spawned gets no trigger notice before its start.
        Run(Phase::Physics);
        runStarts();
    }
}

void Runtime::RunDestruction()
{
    while (!m_state->doomed.empty()) {
        // Taking the batch out lets destroy notices queue more, which the outer loop handles in
        // the same frame. If a parent and its child are both queued and the parent goes first, the
        // child's handle is empty by its turn and is skipped.
        for (const Ref<Object>& object : std::exchange(m_state->doomed, {})) {
            if (const Ref<Node> node = object.As<Node>()) {
                node->DestroyNow();
            } else if (const Ref<Component> component = object.As<Component>()) {
                component->GetNode().RemoveNow(*component);
            }
        }
    }
    // The list is moved out before it is cleared, so a destructor that buries something else adds
    // to a fresh list, not to the one being cleared.
    std::exchange(m_state->buried, {}).clear();
}

void Runtime::Broadcast(const char* notice, const std::function<void(Component&)>& send)
{
    for (const Ref<Component>& component : Scenes::FindAll<Component>()) {
        // Checked again for each listener, since an earlier one may have destroyed or deactivated
        // it. Only the node's activity counts here, not whether the component is enabled.
        if (Component* listener = component.Get(); listener && listener->GetNode().IsActive()) {
            try {
                send(*listener);
            } catch (...) {
                listener->LogFailureOf(notice);
            }
        }
    }
}

} // namespace engine
