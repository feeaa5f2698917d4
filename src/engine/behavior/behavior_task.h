#pragma once

#include "engine/reflect/type.h"
#include "engine/scene/node.h"

#include <span>

namespace engine {

class BehaviorTree;

enum class TaskStatus { Success, Failure, Running };

/// One node of a behaviour tree. Each copy of a tree has its own tasks, so a task keeps its state in its members. An
/// exception is logged and fails the task.
class BehaviorTask : public Configurable {
public:
    /// For parent tasks: starts the task unless it is running, and updates it.
    TaskStatus Tick();
    /// For parent tasks: ends it early, if it is running.
    void Abort();
    bool IsRunning() const { return m_running; }

    /// Whether it only tests something and answers at once, so that it may be asked again while others run.
    virtual bool IsCondition() const { return false; }

    /// Asked in every tick in which a later branch of a selector runs. True: that branch is aborted for this one.
    virtual bool ClaimsTurn() { return false; }

protected:
    /// Once, before the tree's first tick.
    virtual void OnSetUp() {}
    /// Each time the task begins, right before its first update.
    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() { return TaskStatus::Success; }
    /// When it is stopped while running: by a condition, by a parallel sibling, or by disabling the tree.
    virtual void OnAbort() {}
    /// After success, failure or abort.
    virtual void OnEnd() {}

    /// Both from set-up on.
    BehaviorTree& Tree() const { return *m_tree; }
    Node& Owner() const;

private:
    friend class BehaviorTree;

    virtual std::span<const std::unique_ptr<BehaviorTask>> Children() const { return {}; }
    void SetUp(BehaviorTree& tree);
    template <class Work>
    void Guard(Work&& work);

    BehaviorTree* m_tree = nullptr;
    bool m_running = false;
};

/// A task that succeeds when `Holds` does.
class BehaviorCondition : public BehaviorTask {
public:
    bool IsCondition() const final { return true; }

protected:
    virtual bool Holds() = 0;

private:
    TaskStatus OnUpdate() final { return Holds() ? TaskStatus::Success : TaskStatus::Failure; }
};

} // namespace engine
