#pragma once

#include "services/accounts.h"
#include "services/local/storage/sqlite.h"

namespace services {

/// What hashing a password costs: about 0.1 s, or next to nothing for tests.
enum class HashCost { Full, Cheap };

/// The accounts in the services file, with Argon2id hashes in place of passwords and addresses in lower case. Refusals
/// throw a `ServiceError` in words for the player. Worker thread only.
class AccountStore {
public:
    AccountStore(Sqlite& file, HashCost cost) : m_file(file), m_cost(cost) {}

    User Create(const std::string& email, const std::string& password);
    User Authenticate(const std::string& email, const std::string& password) const;
    User Get(const std::string& id) const;

    void ChangeEmail(const std::string& id, const std::string& email);
    void ChangePassword(const std::string& id, const std::string& password);
    void Delete(const std::string& id);

private:
    std::string HashNewPassword(const std::string& password) const;
    void CheckAvailable(const User& claim) const;

    Sqlite& m_file;
    HashCost m_cost;
};

} // namespace services
