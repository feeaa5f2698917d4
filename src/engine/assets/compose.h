#pragma once

#include "engine/reflect/value.h"

#include <string>
#include <vector>

namespace engine {

/// A content file with its `extends`, `params` and `!include` worked out. A missing file is an error.
Value Compose(std::string_view path);
/// The same, adding to `pieces` each other file that it extends or includes, at any depth.
Value Compose(std::string_view path, std::vector<std::string>& pieces);

} // namespace engine
