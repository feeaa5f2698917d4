/*
 * Loads the preferences once, answers from memory, and writes the file only when the values differ
 * from those last saved.
 */
#include "services/local/install/local_preferences.h"

#include "services/local/storage/disk.h"

namespace services {
namespace {

using engine::Json;

// A file that does not exist counts as an empty object, while one that cannot be parsed throws.
Json Load(const std::filesystem::path& file)
{
    try {
        Json values = Json::Parse(disk::Read(file).value_or("{}"));
        if (!values.IsObject()) {
            disk::ThrowDamaged(file, "not a JSON object");
        }
        return values;
    } catch (const engine::JsonError&) {
        disk::ThrowDamaged(file, "not JSON");
    }
}

} // namespace

LocalPreferences::LocalPreferences(std::filesystem::path file, CredentialStore& credentials)
    : m_file(std::move(file)), m_credentials(credentials), m_values(Load(m_file)), m_saved(m_values)
{
}

int LocalPreferences::GetInt(std::string_view key, int fallback) const
{
    const Json& value = m_values[key];
    // A number outside the range of int, such as 3000000000, gives the fallback instead of a
    // cut-off value.
    return value.IsInteger() && std::in_range<int>(value.As<std::int64_t>()) ? value.As<int>() : fallback;
}

std::string LocalPreferences::GetText(std::string_view key, std::string_view fallback) const
{
    const Json& value = m_values[key];
    return value.IsText() ? value.Text() : std::string(fallback);
}

void LocalPreferences::DeleteAll()
{
    // If this throws, the preferences are still untouched.
    m_credentials.DeleteAll();
    m_values = Json::Object();
    Save();
}

void LocalPreferences::Save()
{
    if (m_values == m_saved) {
        return;
    }
    engine::Contain("Saving the preferences", [this] {
        disk::Replace(m_file, m_values.Write(Json::Style::Indented) + '\n');
        // Reached only after the file was replaced, so after a failed write the values still
        // differ and the next Save tries again.
        m_saved = m_values;
    });
}

} // namespace services
