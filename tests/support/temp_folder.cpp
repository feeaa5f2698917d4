/*
 * Creates a uniquely named folder under the system's temporary one and deletes it on destruction.
 */
#include "tests/support/temp_folder.h"

#include "engine/base/text.h"

namespace tests {

TempFolder::TempFolder() : m_path(std::filesystem::temp_directory_path() / ("torvanel-test-" + engine::NewGuid()))
{
    std::filesystem::create_directory(m_path);
}

TempFolder::~TempFolder()
{
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace tests
