#pragma once

#include "tests/playtest/phrase.h"

#include <filesystem>
#include <optional>

namespace playtest {

/// One step of a script, ready to run.
struct Line {
    std::string place; ///< "file:line", after the places of the includes that led to it.
    std::string text;
    std::filesystem::path folder;  ///< Of its file; paths in the step count from here.
    std::optional<float> patience; ///< The seconds after a closing "within".
    Action action;
};

/// Reads a script and all it includes, so that a mistake on its last line shows before the game starts. The error
/// names file and line.
std::vector<Line> ReadScript(const std::filesystem::path& file);

} // namespace playtest
