#pragma once

#include "engine/scene/component.h"

namespace engine {

/// The enabled components that take part in one per-frame pass, by declared order and then by age.
class UpdateList {
public:
    static UpdateList PhysicsSteps();
    static UpdateList Updates();
    static UpdateList LateUpdates();

    /// It joins from the next `Run` on, and leaves by itself once disabled.
    void Add(Component& component);
    void Run();

private:
    struct Entry {
        int order;
        Ref<Component> component;

        auto operator<=>(const Entry&) const = default;
    };

    UpdateList(Component::Pass pass, const char* notice, void (Component::*method)())
        : m_pass(pass), m_notice(notice), m_method(method)
    {
    }

    void AdmitNewcomers();
    /// False when the component has left the pass.
    bool Visit(Component& component) const;

    Component::Pass m_pass;
    const char* m_notice;
    void (Component::*m_method)();
    std::vector<Entry> m_entries;
    std::vector<Entry> m_newcomers;
};

} // namespace engine
