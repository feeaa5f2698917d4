#pragma once

#include "engine/async/task.h"

#include <memory>

namespace ProjectVQ::Data {
class DBData;
} // namespace ProjectVQ::Data

namespace ProjectVQ {

/// Loads the signed-in player's whole record. One that holds a value of the wrong type answers false, shows the
/// notice that ends the start, and is left as it is: the new save or later writes that would follow cover the
/// progress that it still holds.
engine::Task<bool> LoadSignedInRecord(std::shared_ptr<Data::DBData> record);

} // namespace ProjectVQ
