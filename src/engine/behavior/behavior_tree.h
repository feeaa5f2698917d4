#pragma once

#include "engine/behavior/behavior_task.h"
#include "engine/scene/component.h"

namespace engine {

/// The base of the game's own kinds of tree variable. Each copy of a tree has its own.
class SharedVariable : public Configurable {};

/// Written as a number, `true`, `false`, or a kind of `SharedVariable`.
struct TreeVariable {
    double number = 0;
    std::unique_ptr<SharedVariable> object;
};

template <>
struct Codec<TreeVariable> {
    static void Read(TreeVariable& out, const Value& value, Resolver& resolver);
    static void Copy(TreeVariable& to, const TreeVariable& from, const Twins& twins);
};

/// Ticks a tree of tasks once a frame, after the updates. Disabling it aborts the running tasks, and it then starts
/// over when enabled; suspending it keeps them.
class BehaviorTree final : public Component {
public:
    static void Describe(Type<BehaviorTree>& type);

    /// Lasts until `Resume`, or until the tree is disabled.
    void Suspend() { m_suspended = true; }
    void Resume() { m_suspended = false; }
    bool IsSuspended() const { return m_suspended; }

    /// Flags and numbers. An unknown name reads as 0, and setting it does nothing.
    bool HasVariable(std::string_view name) const { return m_variables.contains(name); }
    bool GetBool(std::string_view name) const { return GetNumber(name) != 0; }
    double GetNumber(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { SetNumber(name, value ? 1 : 0); }
    void SetNumber(std::string_view name, double value);

    /// Null when there is no variable of that name and kind. It lasts as long as the tree.
    template <std::derived_from<SharedVariable> T>
    T* FindVariable(std::string_view name) const
    {
        const auto found = m_variables.find(name);
        return found == m_variables.end() ? nullptr : dynamic_cast<T*>(found->second.object.get());
    }

    /// For the behaviour phase.
    void Step();

private:
    friend class BehaviorTask;

    void OnEnable() override;
    void OnStart() override { m_started = true; }
    void OnDisable() override;

    bool IsHalted() const { return m_suspended || m_abortOwed || !IsActiveAndEnabled(); }
    void SettleAbort();

    std::unique_ptr<BehaviorTask> m_root;
    std::map<std::string, TreeVariable, std::less<>> m_variables;
    bool m_repeat = true; ///< Whether it starts over in the frame after the root has ended.

    bool m_started = false;
    bool m_isSetUp = false;
    bool m_suspended = false;
    bool m_finished = false;
    bool m_ticking = false;
    bool m_abortOwed = false;
};

} // namespace engine
