/*
 * Holds preferences in memory, where setters and Delete change them; they reach the file with
 * Save, DeleteAll or the destructor.
 */
#pragma once

#include "engine/base/json.h"
#include "services/credentials.h"
#include "services/preferences.h"

#include <filesystem>

namespace services {

/// Preferences in a JSON file that is replaced in one step.
class LocalPreferences final : public PreferenceStore {
public:
    /// Throws when the file is damaged.
    LocalPreferences(std::filesystem::path file, CredentialStore& credentials);
    // A copy would save to the same file when destroyed, and could overwrite newer values.
    LocalPreferences(const LocalPreferences&) = delete;
    LocalPreferences& operator=(const LocalPreferences&) = delete;
    ~LocalPreferences() override { Save(); }

    bool Has(std::string_view key) const override { return m_values.Has(key); }
    int GetInt(std::string_view key, int fallback) const override;
    std::string GetText(std::string_view key, std::string_view fallback) const override;
    void SetInt(std::string_view key, int value) override { m_values.Set(key, value); }
    void SetText(std::string_view key, std::string_view value) override { m_values.Set(key, value); }
    void Delete(std::string_view key) override { m_values.Remove(key); }
    void DeleteAll() override;
    void Save() override;

private:
    // The order of the members matters: m_values is loaded from m_file, and m_saved starts as a
    // copy of m_values.
    std::filesystem::path m_file;
    CredentialStore& m_credentials;
    engine::Json m_values;
    // What the file is known to hold, for Save to compare with.
    engine::Json m_saved;
};

} // namespace services
