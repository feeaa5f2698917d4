#pragma once

#include "engine/reflect/value.h"

namespace engine {

/// A content file with its `extends`, `params` and `!include` worked out. A missing file is an error.
Value Compose(std::string_view path);

} // namespace engine
