/*
 * Turns caught exceptions of any type into text for the log.
 */
#include "engine/base/error.h"

#include "engine/base/log.h"

namespace engine {

// Rethrows to learn the type, so `failure` must not be null.
std::string MessageOf(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

void LogFailure(std::string_view what, const std::exception_ptr& failure)
{
    Log::Error("{} failed: {}", what, MessageOf(failure));
}

} // namespace engine
