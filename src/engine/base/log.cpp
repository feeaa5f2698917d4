/*
 * Hands each line with its level to the installed sink, or, without one, prefixes it and prints it
 * to standard error.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <utility>

namespace engine::Log {
namespace {

Sink& CurrentSink()
{
    // Built on first use, so logging during static initialisation already finds a sink.
    static Sink sink;
    return sink;
}

std::string_view PrefixOf(Level level)
{
    switch (level) {
    case Level::Warning:
        return "warning: ";
    case Level::Error:
        return "error: ";
    default:
        return "";
    }
}

} // namespace

Sink SetSink(Sink sink)
{
    return std::exchange(CurrentSink(), std::move(sink));
}

void Write(Level level, std::string_view line)
{
    if (const Sink& sink = CurrentSink()) {
        sink(level, line);
    } else {
        std::fputs(fmt::format("{}{}\n", PrefixOf(level), line).c_str(), stderr);
    }
}

} // namespace engine::Log
