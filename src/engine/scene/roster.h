#pragma once

#include "engine/base/error.h"
#include "engine/base/ref.h"
#include "engine/scene/runtime.h"

#include <unordered_set>
#include <vector>

namespace engine {

/// The simplest system: it calls `Step` on each enabled component of one class, in the order they joined. It lives in a
/// `Slot`, and components join it from `OnEnable`; disabled and destroyed ones drop out by themselves.
template <class T, Phase phase>
class Roster {
public:
    Roster()
    {
        Runtime::Current().Schedule(phase, [this] { StepAll(); });
    }

    void Join(T& member)
    {
        if (m_ids.insert(member.InstanceId()).second) {
            m_members.emplace_back(member);
        }
    }

private:
    static bool IsDue(const Ref<T>& member) { return member && member->IsActiveAndEnabled(); }

    void StepAll()
    {
        // Those who join meanwhile get their step too, so the list may grow.
        for (std::size_t i = 0; i < m_members.size(); ++i) {
            if (const Ref<T> member = m_members[i]; IsDue(member)) {
                Contain(member->GetType().Name(), [&member] { member->Step(); });
            }
        }
        std::erase_if(m_members, [this](const Ref<T>& member) { return !IsDue(member) && m_ids.erase(member.Id()); });
    }

    std::vector<Ref<T>> m_members;
    std::unordered_set<int> m_ids;
};

} // namespace engine
