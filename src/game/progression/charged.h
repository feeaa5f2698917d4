#pragma once

#include "engine/async/task.h"

namespace ProjectVQ {

/// Whether a change of a counter of the record went through. One that failed is logged and counts as refused, so
/// that the caller takes the same way back as for a balance that was too low.
engine::Task<bool> Charged(engine::Task<bool> add);

} // namespace ProjectVQ
