#pragma once

#include "engine/async/task.h"
#include "engine/base/json.h"
#include "services/service_error.h"

namespace services {

/// A function's own refusal, as opposed to a call that did not get through.
class FunctionError : public ServiceError {
public:
    using ServiceError::ServiceError;
};

/// Functions that run on the server, for the current user:
/// - "GetServerTimestamp" answers {"timestamp": milliseconds since 1970};
/// - "ForceChangeUserEmail" takes {"playerUid", "playerNewEmail"} and answers "success".
class FunctionService {
public:
    virtual ~FunctionService() = default;

    /// An answer without data is null.
    virtual engine::Task<engine::Json> Call(std::string name, engine::Json data = {}) = 0;
};

FunctionService& Functions();

} // namespace services
