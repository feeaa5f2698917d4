/*
 * Keeps requests in the order made, posts them to the worker, and ends them on the main thread in
 * a later frame. Add decides a request's fate by the rules, and Dispatch posts what no held
 * request of the same service blocks. Deliver then takes finished entries off the list and runs
 * their continuations.
 */
#include "services/local/requests/request_queue.h"

#include "engine/base/time.h"
#include "services/service_error.h"

#include <set>

namespace services {

void RequestQueue::Deliver()
{
    std::set<Service> blocked;
    for (auto next = m_pending.begin(); next != m_pending.end() && next->frame < engine::Time::Frame();) {
        // A continuation may release a request that this pass has left behind; its followers must not overtake it.
        if (!next->outcome.valid() || blocked.contains(next->request.service)) {
            blocked.insert(next++->request.service);
            continue;
        }
        if (!m_lockstep && next->outcome.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return;
        }
        next->outcome.wait();
        // The entry leaves the list before its continuation runs, since that may add or release
        // requests.
        Pending finished = std::move(*next);
        next = m_pending.erase(next);
        Finish(std::move(finished));
    }
}

void RequestQueue::Restore()
{
    m_rules.clear();
    Release();
}

int RequestQueue::HeldCount() const
{
    return static_cast<int>(std::ranges::count(m_pending, Fate::Hold, &Pending::fate));
}

void RequestQueue::Add(Pending pending)
{
    pending.fate = Decide(pending.request);
    pending.frame = engine::Time::Frame();
    // The worker's job refers to this entry, and a list never moves its elements.
    const Request& request = m_pending.emplace_back(std::move(pending)).request;
    Dispatch();
    OnRequest.Raise(request);
}

// With skip 1 and count 1, the first match uses up the skip and goes on to later rules, the second
// gets this fate, and the third finds count 0.
RequestQueue::Fate RequestQueue::Decide(const Request& request)
{
    for (auto& [filter, fate] : m_rules) {
        if (filter.count == 0 || !filter.Matches(request)) {
            continue;
        }
        if (filter.skip > 0) {
            --filter.skip;
            continue;
        }
        if (filter.count != RequestFilter::kAll) {
            --filter.count;
        }
        return fate;
    }
    return Fate::Apply;
}

void RequestQueue::Dispatch()
{
    std::set<Service> blocked;
    for (Pending& pending : m_pending) {
        if (pending.fate == Fate::Hold) {
            blocked.insert(pending.request.service);
        } else if (!pending.outcome.valid() && !blocked.contains(pending.request.service)) {
            pending.outcome = m_worker.Post([&pending] { Apply(pending); });
        }
    }
}

void RequestQueue::EndHolding(Fate fate)
{
    std::erase_if(m_rules, [](const Rule& rule) { return rule.fate == Fate::Hold; });
    // Held entries have not been posted, so the worker cannot be reading a fate that changes here.
    for (Pending& pending : m_pending) {
        if (pending.fate == Fate::Hold) {
            pending.fate = fate;
        }
    }
    Dispatch();
}

// Runs on the worker; what it throws travels in the outcome to Finish.
void RequestQueue::Apply(const Pending& pending)
{
    if (pending.fate == Fate::Fail) {
        throw ServiceError(ErrorCode::Unavailable, "The service cannot be reached.");
    }
    if (pending.fate == Fate::Cancel) {
        throw ServiceError(ErrorCode::Cancelled, "The request was cancelled.");
    }
    pending.work();
}

void RequestQueue::Finish(Pending pending)
{
    std::exception_ptr failure;
    try {
        pending.outcome.get();
    } catch (...) {
        failure = std::current_exception();
    }
    engine::Contain("A request's continuation", [&] { failure ? pending.fail(failure) : pending.succeed(); });
}

} // namespace services
