/*
 * Sends account requests to the store through the queue and keeps the signed-in user in step with
 * the results. Enter serves the requests that put a new user in place, Revise those that update or
 * remove the present one. Both split a request into work that uses the store and a second function
 * that changes m_user from its result, so work that throws leaves the user as it was.
 */
#include "services/local/accounts/local_accounts.h"

namespace services {

using engine::Task;

Task<User> LocalAccounts::CreateUser(std::string email, std::string password)
{
    return Enter(RequestKind::CreateUser, email, [this, email, password] { return m_store.Create(email, password); });
}

Task<User> LocalAccounts::SignIn(std::string email, std::string password)
{
    return Enter(RequestKind::SignIn, email, [this, email, password] { return m_store.Authenticate(email, password); });
}

Task<> LocalAccounts::RefreshUser()
{
    return Revise(RequestKind::RefreshUser, [this](const std::string& id) { return m_store.Get(id); });
}

Task<> LocalAccounts::Reauthenticate(std::string email, std::string password)
{
    return Revise(RequestKind::Reauthenticate, [this, email, password](const std::string& id) {
        User user = m_store.Get(id);
        // A correct address and password are not enough, since they may belong to a different
        // account than the one signed in.
        if (m_store.Authenticate(email, password).id != user.id) {
            throw ServiceError(ErrorCode::Unauthenticated, "This address belongs to another account.");
        }
        return user;
    });
}

Task<> LocalAccounts::ChangePassword(std::string password)
{
    return Revise(RequestKind::ChangePassword, [this, password](const std::string& id) {
        m_store.ChangePassword(id, password);
        return m_store.Get(id);
    });
}

Task<> LocalAccounts::DeleteUser()
{
    return Revise(RequestKind::DeleteUser, [this](const std::string& id) {
        m_store.Delete(id);
        // Revise stores this empty result in m_user, which signs the user out.
        return std::nullopt;
    });
}

Task<User> LocalAccounts::Enter(RequestKind kind, const std::string& email, std::function<User()> find)
{
    // The emplace call stores the user and also returns it, which gives the task its answer.
    return m_queue.Submit({Service::Accounts, kind, {email}}, std::move(find),
                          [this](User user) { return m_user.emplace(std::move(user)); });
}

Task<> LocalAccounts::Revise(RequestKind kind, std::function<std::optional<User>(const std::string& id)> work)
{
    // Copied when the request is made. With nobody signed in the id is empty, and the store's Get
    // refuses it.
    const User asker = m_user.value_or(User());
    const auto accept = [this, asker](std::optional<User> revised) {
        if (m_user && m_user->id == asker.id) { // Someone else may have signed in meanwhile.
            m_user = std::move(revised);
        }
    };
    return m_queue.Submit({Service::Accounts, kind, {asker.email}}, [work, asker] { return work(asker.id); }, accept);
}

} // namespace services
