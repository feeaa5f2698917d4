#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tests {

enum class FaultKind {
    BrokenFile,
    DanglingReference,
    UnboundButton,
    MissingTerm,
    MissingSprite,
    MissingSound,
    MissingTableRow,
    BrokenRule,
    UnusedKind,
};

/// One thing in the content that a player would meet broken, with where to mend it.
struct Fault {
    FaultKind kind = FaultKind::BrokenFile;
    std::string where; ///< A file with its line, or a table with its row.
    std::string what;
};

/// "missing term", "unbound button" and so on.
std::string_view NameOf(FaultKind kind);
/// "missing term: text/en/menus.yaml:3: ..."
std::string ToText(const Fault& fault);

/// Loads every scene, template, asset, table and text of the mounted content as the game does, and reads the sources
/// below `sources` for the terms, sounds and sprites that code names. Needs a runtime; leaves the first language on.
std::vector<Fault> CheckContent(const std::filesystem::path& sources);

} // namespace tests
