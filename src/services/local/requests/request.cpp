/*
 * Tells whether a filter picks a request: a field left unset matches anything, and the path may be
 * part of any one of the request's paths.
 */
#include "services/local/requests/request.h"

#include "engine/base/text.h"

#include <algorithm>

namespace services {

bool RequestFilter::Matches(const Request& request) const
{
    const auto holdsPath = [this](const std::string& candidate) { return engine::Contains(candidate, path); };
    return (!service || service == request.service) && (!kind || kind == request.kind) &&
           (path.empty() || std::ranges::any_of(request.paths, holdsPath));
}

} // namespace services
