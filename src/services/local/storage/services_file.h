#pragma once

#include "services/local/storage/sqlite.h"

namespace services {

/// Opens the file that holds accounts, databases and stored objects, creating it when there is none. Any number of
/// processes may have it open. One that is damaged, or is some other program's, throws and stays untouched.
Sqlite OpenServicesFile(const std::filesystem::path& file);

} // namespace services
