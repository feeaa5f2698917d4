#pragma once

#include "engine/async/task.h"
#include "services/service_error.h"

#include <optional>
#include <string>

namespace services {

struct User {
    std::string id; ///< Safe as a database key.
    std::string email;
};

/// E-mail and password accounts. Addresses ignore letter case; a password has at least 6 characters. The current user
/// changes just before a request's task ends, and not at all when it fails.
class AccountService {
public:
    virtual ~AccountService() = default;

    virtual std::optional<User> CurrentUser() const = 0;

    /// Also signs the new user in.
    virtual engine::Task<User> CreateUser(std::string email, std::string password) = 0;
    virtual engine::Task<User> SignIn(std::string email, std::string password) = 0;
    virtual void SignOut() = 0;

    // These concern the current user, and fail when there is none.

    /// Picks up an address that was changed on the service's side.
    virtual engine::Task<> RefreshUser() = 0;
    /// Fails unless address and password are the current user's; refreshes the user too.
    virtual engine::Task<> Reauthenticate(std::string email, std::string password) = 0;
    virtual engine::Task<> ChangePassword(std::string password) = 0;
    /// Signs out. The user's record stays in the database.
    virtual engine::Task<> DeleteUser() = 0;
};

AccountService& Accounts();

} // namespace services
