#pragma once

#include "services/accounts.h"
#include "services/database.h"
#include "services/local/database/tree_policy.h"
#include "services/local/requests/request_queue.h"
#include "services/local/requests/server_clock.h"

namespace services {

/// Serves a tree to the current user, as far as its policy allows.
class LocalDatabase : public DatabaseService {
public:
    LocalDatabase(Service service, Tree& tree, const TreePolicy& policy, RequestQueue& queue,
                  const AccountService& accounts, const ServerClock& clock);

    engine::Task<Snapshot> Get(DatabasePath path) override;
    engine::Task<Snapshot> GetLastByChild(DatabasePath path, std::string child, int count) override;
    engine::Task<> Set(DatabasePath path, engine::Json value) override;
    engine::Task<> Update(DatabasePath path, engine::Json::Object changes) override;
    engine::Task<TransactionResult> Transact(DatabasePath path, TransactionHandler handler) override;

    /// Gives every later handler a first attempt that sees no value and does not count.
    void SetRerunsHandlers(bool reruns) { m_rerunsHandlers = reruns; }

private:
    template <class Work>
    auto Submit(RequestKind kind, std::vector<std::string> paths, Work work);

    // On the worker thread.
    void CheckRead(const Caller& caller, const DatabasePath& path) const;
    void Write(const Caller& caller, const DatabasePath& path, const engine::Json& value);
    TransactionResult RunTransaction(const Caller& caller, const DatabasePath& path, const TransactionHandler& handler);

    Service m_service;
    Tree& m_tree;
    const TreePolicy& m_policy;
    RequestQueue& m_queue;
    const AccountService& m_accounts;
    const ServerClock& m_clock;
    bool m_rerunsHandlers = false;
};

} // namespace services
