#pragma once

#include "tests/game/content_check/content_check.h"

#include <map>
#include <set>
#include <utility>

namespace tests::check {

/// The faults found so far, each once.
class Findings {
public:
    void Add(FaultKind kind, std::string where, std::string what);
    std::vector<Fault> Take();

private:
    std::set<std::pair<std::string, std::string>> m_seen;
    std::vector<Fault> m_faults;
};

/// A name that content or code uses, and where.
struct Use {
    std::string name;
    std::string where;
};

/// A row that a file names by the value of one column.
struct RowUse {
    std::string table;
    std::string column;
    Use use;
};

/// What the files name that lives elsewhere: texts, sounds, sprites and rows.
struct Uses {
    std::vector<Use> terms;
    std::vector<Use> untranslated; ///< Words that code puts on screen without asking for their translation.
    std::vector<Use> sounds;       ///< As "event:/UI/Click".
    std::vector<Use> sprites;
    std::vector<RowUse> rows;
    std::map<std::string, std::size_t, std::less<>> lists; ///< The longest list under each field name of the files.
    std::set<std::string, std::less<>> clickedFields;      ///< Fields whose buttons have their clicks bound in code.
};

/// Every YAML file: loaded as the game loads it, its buttons bound, its table ids present. Needs the sources read
/// first, to know which fields hold buttons whose clicks code binds.
void CheckFiles(Findings& findings, Uses& uses);
/// The static tables: their rows as the game reads them, what they name and the rules between them. Also the rows
/// that other files name.
void CheckTables(Findings& findings, Uses& uses);
/// The literal terms, sounds and sprites in the game's sources, and the fields whose buttons code binds.
void ReadSources(const std::filesystem::path& folder, Uses& uses);
/// Every term in every language, and every used term in one.
void CheckTerms(Findings& findings, const std::vector<Use>& used);
void CheckSounds(Findings& findings, const std::vector<Use>& used);
void CheckSprites(Findings& findings, const std::vector<Use>& used);

} // namespace tests::check
