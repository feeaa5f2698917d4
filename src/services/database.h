#pragma once

#include "engine/async/task.h"
#include "services/database_path.h"
#include "services/service_error.h"
#include "services/snapshot.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace services {

/// Answers a node's new value given its present one (null when absent), or nothing to leave it alone. It runs on
/// another thread, perhaps more than once, so it must be a pure function and capture by value.
using TransactionHandler = std::function<std::optional<engine::Json>(const engine::Json& current)>;

struct TransactionResult {
    bool applied = false; ///< Whether the attempt that counted answered a value.
    Snapshot snapshot;    ///< The node afterwards.
};

/// Stands for the service's time in milliseconds since 1970, anywhere in a written value.
engine::Json ServerTimestamp();

/// A JSON tree on a server. The game works with it through `DatabaseRef`, which describes the requests.
class DatabaseService {
public:
    virtual ~DatabaseService() = default;

    virtual engine::Task<Snapshot> Get(DatabasePath path) = 0;
    virtual engine::Task<Snapshot> GetLastByChild(DatabasePath path, std::string child, int count) = 0;
    virtual engine::Task<> Set(DatabasePath path, engine::Json value) = 0;
    virtual engine::Task<> Update(DatabasePath path, engine::Json::Object changes) = 0;
    virtual engine::Task<TransactionResult> Transact(DatabasePath path, TransactionHandler handler) = 0;
};

/// A place in a database, whether or not anything is stored there. Requests apply and end in the order made, in a later
/// frame, so a read sees earlier writes that nobody awaited. A key holding one of . # $ [ ] fails the request.
///
///     const int gold = (co_await Database().Child("Save").Child(uid).Child("Gold").Get()).Or(0);
class DatabaseRef {
public:
    DatabaseRef(DatabaseService& database, DatabasePath path) : m_database(&database), m_path(std::move(path)) {}

    DatabaseRef Child(std::string_view path) const { return {*m_database, m_path.Child(path)}; }
    DatabaseRef Child(std::int64_t key) const { return Child(std::to_string(key)); }
    const DatabasePath& Path() const { return m_path; }

    /// Reading an absent node succeeds.
    engine::Task<Snapshot> Get() const { return m_database->Get(m_path); }

    /// The last `count` children in ascending order of their own child `child`: those without it first, then numbers,
    /// then texts; equal ones by key.
    engine::Task<Snapshot> GetLastByChild(std::string child, int count) const
    {
        return m_database->GetLastByChild(m_path, std::move(child), count);
    }

    /// Replaces the node and all below it. Null removes, and a parent left without children vanishes.
    engine::Task<> Set(engine::Json value) const { return m_database->Set(m_path, std::move(value)); }
    engine::Task<> Remove() const { return Set(nullptr); }

    /// Sets several paths below this one, all or none: `Update({{"Gold", 5}, {"pub/Av", nullptr}})`.
    engine::Task<> Update(engine::Json::Object changes) const { return m_database->Update(m_path, std::move(changes)); }

    /// Reads and writes the node with no other write in between. A handler that throws fails the task.
    engine::Task<TransactionResult> Transact(TransactionHandler handler) const
    {
        return m_database->Transact(m_path, std::move(handler));
    }

private:
    DatabaseService* m_database;
    DatabasePath m_path;
};

/// The root of the players' records and the live settings.
DatabaseRef Database();
/// The root of the season keys and leaderboards.
DatabaseRef SeasonDatabase();

} // namespace services
