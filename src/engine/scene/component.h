#pragma once

#include "engine/async/routine.h"
#include "engine/async/task.h"
#include "engine/async/wait.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/base/time.h"
#include "engine/reflect/type.h"
#include "engine/scene/node.h"

#include <functional>
#include <vector>

namespace engine {

class Collider;

/// Names a delayed or repeating call, for cancelling it.
enum class CallId : std::uint64_t { None = 0 };

/// A behaviour or a piece of data on a node. Override the notices you need; an exception ends only that notice.
/// Methods may be called on a component that has never woken.
class Component : public Object {
public:
    enum class Contact { Enter, Stay, Exit };

    /// Throws once the component is destroyed, and in its constructor.
    Node& GetNode() const { return *m_node; }
    const TypeInfo& GetType() const { return *m_type; }

    /// The component's own switch, whatever its node's state.
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);

    /// Enabled, on an active node, and told so: true from `OnEnable` to `OnDisable`.
    bool IsActiveAndEnabled() const { return m_live; }

    /// Takes this component off its node at the end of the frame.
    void Remove();
    /// Whether it, its node or a parent is to be destroyed at the end of the frame.
    bool IsDoomed() const;

    /// Runs the routine to its first wait. It stops when the node is deactivated or destroyed, and starting one on an
    /// inactive node is an error.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();

    /// Calls back after `seconds` of game time, also while inactive, and never once destroyed; so it may capture
    /// `this`.
    CallId CallAfter(float seconds, std::function<void()> callback);
    CallId CallEvery(float firstAfter, float interval, std::function<void()> callback);
    void CancelCall(CallId id);
    void CancelCalls();

    /// For the physics world: passes on a trigger notice.
    void NotifyTrigger(Contact contact, Collider& other);

protected:
    Component() = default;

    /// Once, at the node's first activation, enabled or not. All that are activated together wake before any is
    /// enabled.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only for a component that woke. References to it and its node still work.
    virtual void OnDestroy() {}

    /// The node has another parent or is the top of a new copy, and kept that pose. Sent also before waking.
    virtual void OnParentChanged(Keep /*kept*/) {}
    /// A child moved to another parent or among its siblings. Sent also before waking.
    virtual void OnChildMoved() {}

    /// Sent to every component of the node, disabled ones included.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    /// Sent to the components of active nodes. The quit notice precedes the last disables.
    virtual void OnFocusChanged(bool /*focused*/) {}
    virtual void OnPauseChanged(bool /*paused*/) {}
    virtual void OnQuit() {}

private:
    friend class Node;
    friend class Runtime;
    friend class UpdateList;

    enum Pass : std::uint8_t { PhysicsPass = 1, UpdatePass = 2, LatePass = 4 };

    // A component that does not override one of these drops out of that pass, which is why they are private.
    virtual void OnPhysicsStep() { m_passes &= ~PhysicsPass; }
    virtual void OnUpdate() { m_passes &= ~UpdatePass; }
    virtual void OnLateUpdate() { m_passes &= ~LatePass; }

    void Wake();
    void Start();
    /// Sends the enable or disable notice if one is owed.
    void Settle();
    void Retire();
    void Notify(const char* notice, void (Component::*method)());
    void LogFailureOf(const char* notice) const;

    Ref<Node> m_node;
    const TypeInfo* m_type = nullptr;
    std::vector<RoutineHandle> m_routines;
    bool m_enabled = true;
    bool m_live = false;
    bool m_woke = false;
    bool m_started = false;
    bool m_doomed = false;
    bool m_dying = false;
    std::uint8_t m_passes = PhysicsPass | UpdatePass | LatePass;
    std::uint8_t m_listedIn = 0;
};

} // namespace engine
