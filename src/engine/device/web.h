#pragma once

#include "engine/async/task.h"

#include <optional>
#include <string>

namespace engine {

struct WebAnswer {
    /// Why no whole answer arrived. A server's error answer, such as 404, is not one.
    std::optional<std::string> connectionError;
    int status = 0;
    std::string body;
};

/// Fetches an http or https address off the main thread, following redirects. The task ends in a later frame and
/// never fails. An address such as "content:pages/region.html" is answered from the game's content instead.
Task<WebAnswer> WebGet(std::string url);

} // namespace engine
