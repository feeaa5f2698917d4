#pragma once

#include "services/credentials.h"

/// The account that this install signs in with by itself.
struct StoredSignIn {
    static StoredSignIn Load()
    {
        return {services::Credentials().Get("Account"), services::Credentials().Get("Password")};
    }

    void Save() const { services::Credentials().Set({{"Account", account}, {"Password", password}}); }
    bool Exists() const { return account != services::kNoCredential; }

    std::string account{services::kNoCredential};
    std::string password{services::kNoCredential};
};
