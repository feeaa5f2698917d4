/*
 * Drives a task through its life: set-up once, then start, updates and end, or an abort. The hooks
 * called here run inside `Guard`, so an exception is logged and does not reach the parent or the
 * tree.
 */
#include "engine/behavior/behavior_task.h"

#include "engine/behavior/behavior_tree.h"

namespace engine {

template <class Work>
void BehaviorTask::Guard(Work&& work)
{
    try {
        std::forward<Work>(work)();
    } catch (...) {
        LogFailure("The tree task " + ShortName(typeid(*this)), std::current_exception());
    }
}

TaskStatus BehaviorTask::Tick()
{
    // An earlier task of this tick may have disabled or suspended the tree. Answering so holds every parent in place.
    if (m_tree->IsHalted()) {
        return TaskStatus::Running;
    }
    // Remains the answer when `OnStart` or `OnUpdate` throws.
    TaskStatus status = TaskStatus::Failure;
    Guard([&] {
        if (!std::exchange(m_running, true)) {
            OnStart();
        }
        // `OnStart` may itself halt the tree. The first update then waits for a later tick, except
        // for conditions, which have to answer at once.
        status = m_tree->IsHalted() && !IsCondition() ? TaskStatus::Running : OnUpdate();
    });
    if (status != TaskStatus::Running) {
        // Cleared before `OnEnd`, so an abort from within that hook does nothing.
        m_running = false;
        Guard([this] { OnEnd(); });
    }
    return status;
}

void BehaviorTask::Abort()
{
    // Clearing the flag first keeps a nested abort from running the hooks twice. Children end
    // before their parent.
    if (!std::exchange(m_running, false)) {
        return;
    }
    for (const auto& child : Children()) {
        child->Abort();
    }
    Guard([this] { OnAbort(); });
    Guard([this] { OnEnd(); });
}

Node& BehaviorTask::Owner() const
{
    return m_tree->GetNode();
}

void BehaviorTask::SetUp(BehaviorTree& tree)
{
    // Set before the hook, which may already use `Tree()` and `Owner()`.
    m_tree = &tree;
    Guard([this] { OnSetUp(); });
    for (const auto& child : Children()) {
        child->SetUp(tree);
    }
}

} // namespace engine
