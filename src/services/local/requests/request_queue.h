#pragma once

#include "engine/async/task.h"
#include "engine/base/event.h"
#include "services/local/requests/request.h"
#include "services/local/requests/worker.h"

#include <list>

namespace services {

/// Carries requests to the worker thread and their outcomes back, and lets a test interfere on the way.
class RequestQueue {
public:
    /// In lockstep a frame waits for the worker, so every request ends exactly one frame after it was made.
    explicit RequestQueue(bool lockstep) : m_lockstep(lockstep) {}

    /// `work` runs on the worker thread. `accept` takes its result on the main thread, and answers the task's.
    template <class Work, class Accept>
    auto Submit(Request request, Work work, Accept accept)
    {
        using Result = std::invoke_result_t<Work&>;
        using Answer = std::invoke_result_t<const Accept&, Result>;
        const engine::Completion<Answer> completion;
        const auto result = std::make_shared<Result>();
        Add({.request = std::move(request),
             .work = [work = std::move(work), result]() mutable { *result = work(); },
             .succeed =
                 [completion, accept, result] {
                     if constexpr (std::is_void_v<Answer>) {
                         accept(std::move(*result));
                         completion.Succeed();
                     } else {
                         completion.Succeed(accept(std::move(*result)));
                     }
                 },
             .fail = [completion](std::exception_ptr failure) { completion.Fail(std::move(failure)); }});
        return completion.GetTask();
    }

    /// The task answers what `work` does.
    template <class Work>
    auto Submit(Request request, Work work)
    {
        if constexpr (std::is_void_v<std::invoke_result_t<Work&>>) {
            return Submit(std::move(request), [work = std::move(work)] { return work(), true; }, [](bool) {});
        } else {
            return Submit(std::move(request), std::move(work), [](auto result) { return result; });
        }
    }

    /// Runs a job on the worker thread, after the requests made so far that are not held, and waits for it.
    void RunNow(std::function<void()> job) { m_worker.Run(std::move(job)); }

    /// Ends the tasks of the finished requests of earlier frames.
    void Deliver();

    // For tests. A rule concerns requests made after it, and the oldest rule that picks a request has it.

    /// The request is not applied until `Release`, nor is any later one to the same service.
    void Hold(RequestFilter filter = {}) { m_rules.push_back({std::move(filter), Fate::Hold}); }
    /// The request is not applied, and ends as `ErrorCode::Unavailable` or `ErrorCode::Cancelled`.
    void Fail(RequestFilter filter = {}) { m_rules.push_back({std::move(filter), Fate::Fail}); }
    void Cancel(RequestFilter filter = {}) { m_rules.push_back({std::move(filter), Fate::Cancel}); }

    /// Each lets the held requests go on, and drops the rules that hold.
    void Release() { EndHolding(Fate::Apply); }
    void FailHeld() { EndHolding(Fate::Fail); }
    /// Drops every rule and releases.
    void Restore();

    int HeldCount() const;
    bool IsIdle() const { return m_pending.empty(); }

    engine::Event<const Request&> OnRequest;

private:
    enum class Fate { Apply, Hold, Fail, Cancel };

    struct Rule {
        RequestFilter filter;
        Fate fate;
    };

    struct Pending {
        Request request;
        std::function<void()> work;
        std::function<void()> succeed;
        std::function<void(std::exception_ptr)> fail;
        Fate fate = Fate::Apply;
        std::int64_t frame = 0;
        std::future<void> outcome; ///< Not valid while the request is held, or waits behind one that is.
    };

    void Add(Pending pending);
    Fate Decide(const Request& request);
    void Dispatch();
    void EndHolding(Fate fate);
    static void Apply(const Pending& pending);
    static void Finish(Pending pending);

    bool m_lockstep;
    std::vector<Rule> m_rules;
    std::list<Pending> m_pending;
    Worker m_worker; ///< Last, so that it finishes while the requests are still there.
};

} // namespace services
