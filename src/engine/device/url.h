#pragma once

#include "engine/base/event.h"

#include <string>
#include <string_view>

namespace engine {

/// Opens an http, https or mailto address in the user's own program for it. Anything else is refused with a warning,
/// because addresses also come from the database. Answers whether it was accepted.
bool OpenUrl(const std::string& url);

/// Raised for each accepted address. Only the real program launches anything from here; a test just listens.
Event<const std::string&>& UrlOpened();

/// Escapes text as a web form does: a space becomes "+", and a plus "%2B".
std::string EscapeUrl(std::string_view text);

} // namespace engine
