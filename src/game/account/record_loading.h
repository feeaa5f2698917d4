#pragma once

#include "engine/async/task.h"

#include <memory>
#include <string>

namespace ProjectVQ::Data {
class DBData;
} // namespace ProjectVQ::Data

namespace ProjectVQ {

/// Turns the record's writes to the account `uid` and loads the whole of it, starting a new save where it holds no
/// hero. One that holds a value of the wrong type answers false, shows the notice that ends the start, and is left as
/// it is: the new save or later writes that would follow cover the progress that it still holds.
engine::Task<bool> OpenSignedInRecord(std::string uid, std::shared_ptr<Data::DBData> record);

} // namespace ProjectVQ
