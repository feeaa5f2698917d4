#pragma once

#include "engine/reflect/value.h"

namespace engine {

/// Throws a `ContentError` that names `fileName` and the line.
Value ParseYaml(std::string_view text, std::string fileName);

} // namespace engine
