#pragma once

#include "services/local/accounts/account_store.h"
#include "services/local/requests/request_queue.h"

namespace services {

/// Keeps this process's current user, and takes its requests to the store.
class LocalAccounts : public AccountService {
public:
    LocalAccounts(AccountStore& store, RequestQueue& queue) : m_store(store), m_queue(queue) {}

    std::optional<User> CurrentUser() const override { return m_user; }
    engine::Task<User> CreateUser(std::string email, std::string password) override;
    engine::Task<User> SignIn(std::string email, std::string password) override;
    void SignOut() override { m_user.reset(); }
    engine::Task<> RefreshUser() override;
    engine::Task<> Reauthenticate(std::string email, std::string password) override;
    engine::Task<> ChangePassword(std::string password) override;
    engine::Task<> DeleteUser() override;

private:
    engine::Task<User> Enter(RequestKind kind, const std::string& email, std::function<User()> find);

    /// `work` gets the current user's id and answers what has become of the account, or none for a deleted one.
    engine::Task<> Revise(RequestKind kind, std::function<std::optional<User>(const std::string& id)> work);

    AccountStore& m_store;
    RequestQueue& m_queue;
    std::optional<User> m_user;
};

} // namespace services
