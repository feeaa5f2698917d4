#pragma once

#include "services/functions.h"
#include "services/local/accounts/account_store.h"
#include "services/local/requests/request_queue.h"
#include "services/local/requests/server_clock.h"

#include <map>

namespace services {

/// The server's two functions.
class LocalFunctions : public FunctionService {
public:
    LocalFunctions(AccountStore& store, RequestQueue& queue, const AccountService& accounts, const ServerClock& clock);

    engine::Task<engine::Json> Call(std::string name, engine::Json data) override;

    /// For tests: later calls still run, but give this answer (null for one without data), or their own again.
    void OverrideAnswer(const std::string& name, std::optional<engine::Json> answer);

private:
    engine::Json ForceChangeUserEmail(const std::string& callerId, const engine::Json& data);

    AccountStore& m_store;
    RequestQueue& m_queue;
    const AccountService& m_accounts;
    const ServerClock& m_clock;
    std::map<std::string, std::optional<engine::Json>> m_overrides;
};

} // namespace services
