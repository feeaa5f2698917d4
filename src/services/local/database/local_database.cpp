/*
 * Runs database requests against a tree under the rules of a policy. Submit notes who asks and
 * when, then queues the work; before the work runs, the policy catches the tree up to that time.
 * Reads pass through CheckRead, and each value to be stored passes through Write, which fills in
 * the time, asks the policy and only then changes the tree. All writes of one request share a
 * single Write call on the file, and a refusal throws out of it.
 */
#include "services/local/database/local_database.h"

namespace services {
namespace {

using engine::Json;
using engine::Task;

// Copies a value with each timestamp marker replaced, at any depth: a marker inside an object
// inside an array becomes the plain number too. Everything else is kept as it is.
Json WithTimestamps(const Json& value, std::int64_t time)
{
    if (value.IsArray()) {
        Json::Array items;
        for (const Json& item : value.Items()) {
            items.push_back(WithTimestamps(item, time));
        }
        return items;
    }
    if (!value.IsObject()) {
        return value;
    }
    // Tested before the members are walked, because the marker is itself an object and would
    // otherwise be copied unchanged.
    if (value == ServerTimestamp()) {
        return time;
    }
    Json::Object members;
    for (const auto& [key, child] : value.Members()) {
        members.push_back({key, WithTimestamps(child, time)});
    }
    return members;
}

[[noreturn]] void Deny(std::string_view verb, const DatabasePath& path)
{
    throw ServiceError(ErrorCode::PermissionDenied,
                       fmt::format("Permission denied: cannot {} /{}.", verb, path.Text()));
}

} // namespace

LocalDatabase::LocalDatabase(Service service, Tree& tree, const TreePolicy& policy, RequestQueue& queue,
                             const AccountService& accounts, const ServerClock& clock)
    : m_service(service), m_tree(tree), m_policy(policy), m_queue(queue), m_accounts(accounts), m_clock(clock)
{
}

template <class Work>
auto LocalDatabase::Submit(RequestKind kind, std::vector<std::string> paths, Work work)
{
    // Taken at the call, not when the work runs, so a sign-out or another sign-in while the
    // request waits does not change whom it acts for. Nobody signed in gives an empty uid.
    const Caller caller{m_accounts.CurrentUser().value_or(User()).id, m_clock.Now()};
    return m_queue.Submit({m_service, kind, std::move(paths)}, [this, caller, work = std::move(work)] {
        m_policy.CatchUp(m_tree, caller.time);
        return work(caller);
    });
}

Task<Snapshot> LocalDatabase::Get(DatabasePath path)
{
    return Submit(RequestKind::Get, {path.Text()}, [this, path](const Caller& caller) {
        CheckRead(caller, path);
        return Snapshot(path.LastKey(), m_tree.Get(path));
    });
}

Task<Snapshot> LocalDatabase::GetLastByChild(DatabasePath path, std::string child, int count)
{
    return Submit(RequestKind::Query, {path.Text()}, [this, path, child, count](const Caller& caller) {
        CheckRead(caller, path);
        Json children;
        m_tree.File().Read([&] { children = m_tree.GetLastByChild(path, child, count); });
        return Snapshot(path.LastKey(), std::move(children));
    });
}

Task<> LocalDatabase::Set(DatabasePath path, Json value)
{
    const RequestKind kind = value.IsNull() ? RequestKind::Remove : RequestKind::Set;
    return Submit(kind, {path.Text()}, [this, path, value = std::move(value)](const Caller& caller) {
        m_tree.File().Write([&] { Write(caller, path, value); });
    });
}

Task<> LocalDatabase::Update(DatabasePath path, Json::Object changes)
{
    std::vector<std::string> paths;
    for (const Json::Member& change : changes) {
        paths.push_back(path.Child(change.key).Text());
    }
    return Submit(RequestKind::Update, std::move(paths), [this, path, changes](const Caller& caller) {
        m_tree.File().Write([&] {
            // Changes apply in order, so the policy judges a later one against a tree that already
            // holds the earlier ones.
            for (const auto& [below, value] : changes) {
                Write(caller, path.Child(below), value);
            }
        });
    });
}

Task<TransactionResult> LocalDatabase::Transact(DatabasePath path, TransactionHandler handler)
{
    const auto work = [this, path, handler, reruns = m_rerunsHandlers](const Caller& caller) {
        CheckRead(caller, path);
        // The answer of this extra attempt is dropped, but an exception from it still fails the
        // request. The flag was copied when the request was made, so switching it leaves queued
        // transactions alone.
        if (reruns) {
            handler(nullptr);
        }
        return RunTransaction(caller, path, handler);
    };
    return Submit(RequestKind::Transaction, {path.Text()}, work);
}

void LocalDatabase::CheckRead(const Caller& caller, const DatabasePath& path) const
{
    if (!m_policy.MayRead(caller, path)) {
        Deny("read", path);
    }
}

void LocalDatabase::Write(const Caller& caller, const DatabasePath& path, const Json& value)
{
    // The policy sees the value with the time filled in, exactly as it will be stored.
    const Json resolved = WithTimestamps(value, caller.time);
    if (!m_policy.MayWrite(caller, path, resolved, m_tree)) {
        Deny("write this to", path);
    }
    m_tree.Set(path, resolved);
}

TransactionResult LocalDatabase::RunTransaction(const Caller& caller, const DatabasePath& path,
                                                const TransactionHandler& handler)
{
    TransactionResult result;
    m_tree.File().Write([&] {
        const Json current = m_tree.Get(path);
        const std::optional<Json> next = handler(current);
        // An answer equal to the present value is not written and so needs no write permission,
        // yet counts as applied. With 5 stored, answering 5 gives applied true without a write,
        // and answering nothing gives applied false.
        if (next && *next != current) {
            Write(caller, path, *next);
        }
        // Read back from the tree, so the snapshot shows the filled-in times instead of the
        // markers.
        result = {.applied = next.has_value(), .snapshot = Snapshot(path.LastKey(), m_tree.Get(path))};
    });
    return result;
}

} // namespace services
