#pragma once

#include "engine/base/object.h"

namespace engine {

/// The object's place among those made since the current runtime began, from 1. An id counts every object of the
/// process and so depends on what ran before; this does not. Seeds and phases come from it, so that one game plays
/// and draws the same whatever the process did before it.
int CreationOrderOf(const Object& object);

namespace detail {
/// When a runtime begins.
void RestartCreationOrder();
} // namespace detail

} // namespace engine
