#pragma once

#include "engine/async/task.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "game/cloudsave/db_modifier.h"

#include <cstdint>
#include <optional>

namespace ProjectVQ::UI {

/// Raises a view's busy flag (a reload, a purchase) for a scope, and lowers it again however the scope is left, so that
/// a failed read or write blocks neither a later try nor an opening that waits for this one. A view that is gone by
/// then is left alone.
class ReloadingFlag {
public:
    ReloadingFlag(engine::Ref<engine::Component> view, bool& flag) : m_view(std::move(view)), m_flag(&flag)
    {
        *m_flag = true;
    }
    ReloadingFlag(const ReloadingFlag&) = delete;
    ReloadingFlag& operator=(const ReloadingFlag&) = delete;
    ~ReloadingFlag()
    {
        if (m_view) {
            *m_flag = false;
        }
    }

private:
    engine::Ref<engine::Component> m_view;
    bool* m_flag;
};

/// Reloads the record's ad times, on which the shop's and the wheel's offers count, then answers the server's clock in
/// seconds.
engine::Task<std::int64_t> ReloadAdTimesAndServerClock();

/// The same with the view's flag `busy` raised meanwhile; nothing when the view is gone by the answer.
template <class View>
engine::Task<std::optional<std::int64_t>> ReloadAdTimesWhileBusy(engine::Ref<View> view, bool View::* busy)
{
    std::int64_t now = 0;
    {
        const ReloadingFlag reloading(view, (*view).*busy);
        now = co_await ReloadAdTimesAndServerClock();
    }
    if (!view) {
        co_return std::nullopt;
    }
    co_return now;
}

/// Stops the view's count of the server clock, at 0, until the server has told the time anew.
template <class View>
engine::Task<> ResetServerClock(engine::Ref<View> view, std::int64_t View::* clock)
{
    (*view).*clock = 0;
    const std::int64_t now = co_await DBModifier::GetTime();
    if (view) {
        (*view).*clock = now;
    }
}

} // namespace ProjectVQ::UI
