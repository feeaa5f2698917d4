/*
 * Sends one kind of notice to its listening components in a sorted order. Newcomers wait in a
 * separate list until the next run, and leavers are dropped during a run, when their turn comes. A
 * bit in the component's `m_listedIn` records membership, so disabling and enabling it between
 * runs adds no second entry.
 */
#include "engine/scene/update_list.h"

#include <algorithm>

namespace engine {

UpdateList UpdateList::PhysicsSteps()
{
    return {Component::PhysicsPass, "OnPhysicsStep", &Component::OnPhysicsStep};
}

UpdateList UpdateList::Updates()
{
    return {Component::UpdatePass, "OnUpdate", &Component::OnUpdate};
}

UpdateList UpdateList::LateUpdates()
{
    return {Component::LatePass, "OnLateUpdate", &Component::OnLateUpdate};
}

void UpdateList::Add(Component& component)
{
    if ((component.m_passes & m_pass) && !(component.m_listedIn & m_pass)) {
        component.m_listedIn |= m_pass;
        m_newcomers.push_back({component.GetType().Order(), component});
    }
}

void UpdateList::Run()
{
    AdmitNewcomers();
    auto kept = m_entries.begin();
    // Entries that stay are moved forward over those that leave: if B leaves A, B, C, then C takes
    // its place and the tail is cut. Notices may call `Add` meanwhile, as that touches only the
    // newcomers.
    for (const Entry& entry : m_entries) {
        if (Component* component = entry.component.Get(); component && Visit(*component)) {
            *kept++ = entry;
        }
    }
    m_entries.erase(kept, m_entries.end());
}

void UpdateList::AdmitNewcomers()
{
    std::ranges::sort(m_newcomers);
    const auto middle = m_entries.insert(m_entries.end(), m_newcomers.begin(), m_newcomers.end());
    // Both parts are sorted by now, so a merge is enough: orders 0, 5, 9 and newcomers 7, 5 give
    // 0, 5, 5, 7, 9.
    std::ranges::inplace_merge(m_entries, middle);
    m_newcomers.clear();
}

bool UpdateList::Visit(Component& component) const
{
    if (component.m_live && component.m_started) {
        component.Notify(m_notice, m_method);
    }
    // Read after the notice, which may have disabled the component. One that is live but not
    // started stays listed without being notified.
    const bool stays = component.m_live && (component.m_passes & m_pass);
    if (!stays) {
        component.m_listedIn &= ~m_pass;
    }
    return stays;
}

} // namespace engine
