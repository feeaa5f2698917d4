#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

/// The program's log. Lines go to standard error unless a sink takes them. Main thread only.
namespace engine::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

/// Sends all lines to `sink` (an empty one restores standard error) and answers the sink it replaces.
Sink SetSink(Sink sink);

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

/// For what must not happen: a test or playtest that meets an error it did not expect fails.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace engine::Log
