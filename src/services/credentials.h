#pragma once

#include <map>
#include <string>
#include <string_view>

namespace services {

/// What a credential that was never stored reads as.
inline constexpr std::string_view kNoCredential = "NULL";

/// This install's secrets, sealed on disk. A change is saved before the call returns, and throws when it cannot be.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;

    virtual std::string Get(std::string_view key) const = 0;
    /// All or none, since an address is useless beside another's password: `Set({{"Account", a}, {"Password", p}})`.
    virtual void Set(const std::map<std::string, std::string>& entries) = 0;
    virtual void DeleteAll() = 0;
};

CredentialStore& Credentials();

} // namespace services
