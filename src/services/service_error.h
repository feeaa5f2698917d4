#pragma once

#include "engine/base/error.h"

#include <string>

namespace services {

enum class ErrorCode {
    Cancelled,
    Unavailable, ///< The service cannot be reached, or cannot use its storage.
    Unauthenticated,
    PermissionDenied,
    InvalidArgument,
    NotFound,
    AlreadyExists,
};

/// Why a request failed; awaiting the request throws it. The account service's messages are fit to show to the player.
class ServiceError : public engine::Error {
public:
    ServiceError(ErrorCode code, const std::string& message) : Error(message), m_code(code) {}

    ErrorCode Code() const { return m_code; }
    bool IsCancelled() const { return m_code == ErrorCode::Cancelled; }

private:
    ErrorCode m_code;
};

} // namespace services
