// The tasks that run other tasks. Only content names them; docs/engine/behavior.md lists them.

#include "engine/base/random.h"
#include "engine/behavior/behavior_task.h"

#include <numeric>

namespace engine {
namespace {

using enum TaskStatus;

class Composite : public BehaviorTask {
public:
    static void Describe(Type<Composite>& type) { type.MainField("tasks", &Composite::m_tasks); }

    void OnLoaded() override
    {
        if (m_tasks.empty() || std::ranges::any_of(m_tasks, std::logical_not())) {
            throw Error("`tasks` must list at least one task, and no empty entry");
        }
    }

    bool IsCondition() const override { return std::ranges::all_of(m_tasks, &BehaviorTask::IsCondition); }

protected:
    int TaskCount() const { return Count(m_tasks); }
    BehaviorTask& TaskAt(int index) const { return *m_tasks[index]; }

private:
    std::span<const std::unique_ptr<BehaviorTask>> Children() const final { return m_tasks; }

    std::vector<std::unique_ptr<BehaviorTask>> m_tasks;
};

/// Runs its tasks in order until one fails. The conditions that it begins with are its guard.
class Sequence : public Composite {
public:
    enum class AbortMode {
        None,
        Self,          ///< It fails as soon as its guard no longer holds.
        LowerPriority, ///< It takes over from a later branch of its selector when its guard comes to hold.
        Both,
    };

    static void Describe(Type<Sequence>& type)
    {
        type.Extends<Composite>();
        type.Field("abort", &Sequence::m_abort);
    }

    void OnLoaded() override
    {
        Composite::OnLoaded();
        if (m_abort != AbortMode::None && !TaskAt(0).IsCondition()) {
            throw Error("`abort` needs a condition as the first task");
        }
    }

    bool ClaimsTurn() override
    {
        if (!Aborts(AbortMode::LowerPriority)) {
            return false;
        }
        // Only a change counts, or a branch that fails after its guard would starve all later ones.
        const bool heldBefore = m_guardHeld;
        m_guardVouched = AskGuard() == Success && !heldBefore;
        return m_guardVouched;
    }

protected:
    void OnSetUp() override
    {
        while (m_guardLength < TaskCount() && TaskAt(m_guardLength).IsCondition()) {
            ++m_guardLength;
        }
    }

    void OnStart() override { m_next = 0; }

    TaskStatus OnUpdate() override
    {
        // A condition such as a cooldown answers yes only once, so a guard that has just claimed the turn is not asked.
        const bool vouched = std::exchange(m_guardVouched, false);
        if (!vouched && (m_next == 0 || Aborts(AbortMode::Self))) {
            const TaskStatus guard = AskGuard();
            if (guard == Failure) {
                TaskAt(m_next).Abort();
            }
            if (guard != Success) {
                return guard;
            }
        }
        for (m_next = std::max(m_next, m_guardLength); m_next < TaskCount(); ++m_next) {
            if (const TaskStatus status = TaskAt(m_next).Tick(); status != Success) {
                return status;
            }
        }
        return Success;
    }

private:
    bool Aborts(AbortMode mode) const { return m_abort == mode || m_abort == AbortMode::Both; }

    TaskStatus AskGuard()
    {
        TaskStatus status = Success;
        for (int i = 0; i < m_guardLength && status == Success; ++i) {
            status = TaskAt(i).Tick();
        }
        m_guardHeld = status == Success;
        return status;
    }

    AbortMode m_abort = AbortMode::None;
    int m_guardLength = 0;
    int m_next = 0;
    bool m_guardHeld = false;
    bool m_guardVouched = false;
};

/// Tries its tasks in order until one does not fail.
class Selector final : public Composite {
public:
    bool ClaimsTurn() override
    {
        m_claimant = FirstClaimant(TaskCount());
        return m_claimant.has_value();
    }

private:
    void OnStart() override { m_next = std::exchange(m_claimant, std::nullopt).value_or(0); }

    TaskStatus OnUpdate() override
    {
        if (const auto claimant = TaskAt(m_next).IsRunning() ? FirstClaimant(m_next) : std::nullopt) {
            TaskAt(std::exchange(m_next, *claimant)).Abort();
        }
        for (; m_next < TaskCount(); ++m_next) {
            if (const TaskStatus status = TaskAt(m_next).Tick(); status != Failure) {
                return status;
            }
        }
        return Failure;
    }

    std::optional<int> FirstClaimant(int end) const
    {
        for (int i = 0; i < end; ++i) {
            if (TaskAt(i).ClaimsTurn()) {
                return i;
            }
        }
        return std::nullopt;
    }

    int m_next = 0;
    std::optional<int> m_claimant;
};

/// Tries its tasks in a new random order each time, until one does not fail.
class RandomSelector final : public Composite {
    void OnStart() override
    {
        m_untried.resize(TaskCount());
        std::iota(m_untried.begin(), m_untried.end(), 0);
        Random().Shuffle(m_untried);
    }

    TaskStatus OnUpdate() override
    {
        for (; !m_untried.empty(); m_untried.pop_back()) {
            if (const TaskStatus status = TaskAt(m_untried.back()).Tick(); status != Failure) {
                return status;
            }
        }
        return Failure;
    }

    std::vector<int> m_untried;
};

/// Runs its tasks side by side. It fails with the first that fails, and succeeds when all have.
class Parallel : public Composite {
    virtual bool EndsWithFirst() const { return false; }

    void OnStart() override { m_done.assign(TaskCount(), false); }

    TaskStatus OnUpdate() override
    {
        for (int i = 0; i < TaskCount(); ++i) {
            const TaskStatus status = m_done[i] ? Success : TaskAt(i).Tick();
            if (status == Failure || (status == Success && EndsWithFirst())) {
                return status;
            }
            m_done[i] = status == Success;
        }
        return std::ranges::count(m_done, false) == 0 ? Success : Running;
    }

    void OnEnd() override
    {
        for (int i = 0; i < TaskCount(); ++i) {
            TaskAt(i).Abort();
        }
    }

    std::vector<bool> m_done;
};

/// Runs its tasks side by side, and ends as the first of them to end does.
class Race final : public Parallel {
    bool EndsWithFirst() const override { return true; }
};

/// A sequence that answers something else for its success and its failure.
template <TaskStatus ForSuccess, TaskStatus ForFailure>
class Recast : public Sequence {
    TaskStatus OnUpdate() override
    {
        const TaskStatus status = Sequence::OnUpdate();
        if (status == Running) {
            return Running;
        }
        return status == Success ? ForSuccess : ForFailure;
    }
};

class Not final : public Recast<Failure, Success> {};
class AlwaysSucceed final : public Recast<Success, Success> {};
class AlwaysFail final : public Recast<Failure, Failure> {};

/// A sequence that starts over in the next tick: `count` times in all, or for ever.
class Repeat final : public Sequence {
public:
    static void Describe(Type<Repeat>& type)
    {
        type.Extends<Sequence>();
        type.Field("count", &Repeat::m_count);
        type.Field("endOnFailure", &Repeat::m_endOnFailure);
    }

    bool IsCondition() const override { return false; }

private:
    void OnStart() override
    {
        Sequence::OnStart();
        m_rounds = 0;
    }

    TaskStatus OnUpdate() override
    {
        const TaskStatus status = Sequence::OnUpdate();
        if (status == Running || (status == Failure && m_endOnFailure)) {
            return status;
        }
        Sequence::OnStart();
        return m_count > 0 && ++m_rounds >= m_count ? Success : Running;
    }

    int m_count = 0;
    bool m_endOnFailure = false;
    int m_rounds = 0;
};

ENGINE_REGISTER(Sequence);
ENGINE_REGISTER(Selector);
ENGINE_REGISTER(RandomSelector);
ENGINE_REGISTER(Parallel);
ENGINE_REGISTER(Race);
ENGINE_REGISTER(Not);
ENGINE_REGISTER(AlwaysSucceed);
ENGINE_REGISTER(AlwaysFail);
ENGINE_REGISTER(Repeat);

} // namespace
} // namespace engine
