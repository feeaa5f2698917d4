#pragma once

#include "engine/async/task.h"

namespace ProjectVQ {

/// Whether a change of the record that it may refuse, such as a counter's, went through. One that failed is logged and
/// counts as refused, so that the caller takes the same way back as for a balance that was too low.
engine::Task<bool> Charged(engine::Task<bool> add);

/// Whether a write of the record went through; one that failed is logged.
engine::Task<bool> Written(engine::Task<> write);

} // namespace ProjectVQ
