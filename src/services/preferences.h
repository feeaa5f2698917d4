#pragma once

#include <string>
#include <string_view>

namespace services {

/// This install's small settings and flags. A key that is absent, or holds the other type, reads as the fallback.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual bool Has(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual std::string GetText(std::string_view key, std::string_view fallback = "") const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetText(std::string_view key, std::string_view value) = 0;

    virtual void Delete(std::string_view key) = 0;
    /// Wipes the credentials too, and saves.
    virtual void DeleteAll() = 0;

    /// Changes are also saved when the program ends. A failure is logged.
    virtual void Save() = 0;
};

PreferenceStore& Preferences();

} // namespace services
