#pragma once

#include "engine/base/json.h"
#include "services/credentials.h"

#include <filesystem>

namespace services {

/// Credentials in a file that is sealed with a random key of this install. Only their owner can read either file.
class LocalCredentials : public CredentialStore {
public:
    /// Throws when a file is damaged, or the key is lost.
    LocalCredentials(std::filesystem::path file, std::filesystem::path keyFile);

    std::string Get(std::string_view key) const override;
    void Set(const std::map<std::string, std::string>& entries) override;
    void DeleteAll() override { Store(engine::Json::Object()); }

private:
    std::string Seal(const std::string& plain) const;
    std::string Unseal(const std::string& sealed) const;
    void Store(engine::Json entries);

    std::filesystem::path m_file;
    std::filesystem::path m_keyFile;
    std::string m_key;
    engine::Json m_entries;
};

} // namespace services
