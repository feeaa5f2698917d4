#pragma once

#include "game/account/authentication.h"
#include "services/accounts.h"

#include <memory>
#include <vector>

/// Creates one account. Given the guest marker address, it makes up addresses until the service accepts one.
class CloudAccountCreator : public std::enable_shared_from_this<CloudAccountCreator> {
public:
    CloudAccountCreator(std::string email, std::string pw) : email(std::move(email)), pw(std::move(pw)) {}

    /// The words that a guest's address begins with.
    static std::vector<std::string> CreateRandomSuff();

    void DoCreateAccount(DBUserMgr::Authentication::Callback onFinish);

private:
    engine::Task<> CreateUserTask(engine::Task<services::User> task);
    void OnCreated(const services::User& user);
    void OnRefused(const services::ServiceError& error);

    std::string email;
    std::string pw;
    DBUserMgr::Authentication::Callback onFinishCreateAccount;
    bool isGuest = false;
    int randomAttempts = 0; ///< Retries so far.
};
