#pragma once

#include "tests/game/content_check/content_check.h"

#include <map>
#include <set>
#include <span>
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

/// A hit box of a loaded template, by the row that it names.
struct BoxUse {
    std::string row;
    std::string where;
    bool isZone = false;   ///< It strikes whoever stays inside, again and again.
    bool isPooled = false; ///< On a shot or a spell modifier, whose copies go back to their pool and out again.
};

/// An object of a class that a file of content makes, where it is written.
struct Making {
    std::string kind;
    std::string file; ///< A path, as content names it.
    int line = 0;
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
    std::vector<BoxUse> boxes;
    std::vector<Making> made;
    std::map<std::string, std::set<std::string>, std::less<>> refers; ///< The files that a file names or is made of.
    std::set<std::string, std::less<>> opened;     ///< What the game opens by itself, or as code or a table names it.
    std::set<std::string, std::less<>> registered; ///< The classes that the sources register, when they are read.
};

/// A class that content may name, in a family such as "effect step".
struct Kind {
    std::string name;
    std::string_view family;
};

/// A kind that no shipped content needs to use, and why.
struct Excused {
    std::string_view kind;
    std::string_view reason;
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
/// The registered classes of the families that content names: projectiles, hit boxes, buffs, abilities, spell
/// modifiers, effect steps, state behaviours and tree tasks.
std::vector<Kind> KindsContentCanName();
/// The kinds that shipped content leaves unused, each for its reason.
std::span<const Excused> ExcusedKinds();
/// Where the game makes each kind: the first place in a file that it opens, or reaches from one.
std::map<std::string, std::string, std::less<>> KindsInPlay(const Uses& uses);
/// Every kind is made by content or excused, and every excuse names a kind that content could make and does not.
void CheckKinds(Findings& findings, const std::vector<Kind>& kinds,
                const std::map<std::string, std::string, std::less<>>& made, std::span<const Excused> excused);

} // namespace tests::check
