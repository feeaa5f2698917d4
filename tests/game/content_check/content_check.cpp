/*
 * Runs the content checks and gathers what they find into one list of faults. One Findings and one
 * Uses pass through the steps of CheckContent: reading the sources fills Uses with the names that
 * code mentions, the file and table checks take it next, and the checks of kinds, terms, sounds
 * and sprites then compare the gathered names with what the content holds. The order matters,
 * because a check sees just the names gathered before it. Sources are read as plain text with
 * regular expressions, so a name is found when it is written in one of the shapes that they
 * describe.
 */
#include "tests/game/content_check/content_check.h"

#include "engine/assets/content.h"
#include "engine/locale/locale.h"
#include "engine/reflect/value.h"
#include "tests/game/content_check/checks.h"

#include <fstream>
#include <regex>

namespace tests {
namespace check {
namespace {

using engine::Content;
using engine::Value;

constexpr std::string_view kEventPrefix = "event:/";

/// Each language's terms, with the file and line of each.
using Texts = std::map<std::string, std::string, std::less<>>;

/// A term may have one text in each language, which the game fails to start without.
Texts TextsOf(Findings& findings, const engine::Locale::Language& language)
{
    Texts texts;
    for (const std::string& path : Content::List("text/" + language.code)) {
        try {
            for (const Value::Entry& entry : Content::Document(path)->AsMap()) {
                const std::string where = fmt::format("{}.yaml:{}", path, entry.line);
                // The text is not kept: the call is made for the exception that it may throw,
                // which the catch below turns into a fault.
                entry.value.AsText();
                // A term that is there already keeps its first place, so the later file is the one
                // at fault. With Common_Level in text/pt/heroes.yaml and then in
                // text/pt/twice.yaml, the fault lies in twice.yaml and its message points to
                // heroes.yaml.
                if (const auto [first, isNew] = texts.emplace(entry.key, where); !isNew) {
                    findings.Add(FaultKind::BrokenFile, where,
                                 fmt::format("the term '{}' already has a text in {}, at {}", entry.key, language.name,
                                             first->second));
                }
            }
        } catch (const std::exception& error) {
            // An exception ends the reading of this file alone: terms stored before it stay, and
            // the next file is still read.
            findings.Add(FaultKind::BrokenFile, path + ".yaml", error.what());
        }
    }
    return texts;
}

/// Code binds the click of a button that a field holds when the expression that it binds names the field's member,
/// itself, through the locals it was taken from or through a getter that returns it.
class ClickBindings {
public:
    // Called once for each source file. From row->Ok()->OnClick.Add( it captures row->Ok(), which
    // gives the words row and Ok. Locals are followed within this file's text, while getters and
    // fields are only stored, since the binding may stand in another file.
    void Read(const std::string& text)
    {
        static const std::regex binding(R"re(([\w:<>().\->]+?)(?:->|\.)OnClick\.Add\()re");
        static const std::regex field(R"re(\.Field\("(\w+)",\s*&[\w:]+::(\w+)\))re");
        static const std::regex getter(R"re(\b(\w+)\(\) const \{ return (\w+); \})re");
        std::set<std::string, std::less<>> bound;
        for (std::sregex_iterator match(text.begin(), text.end(), binding), end; match != end; ++match) {
            AddWords((*match)[1].str(), bound);
        }
        for (int hop = 0; hop < kHops; ++hop) {
            // Walks a copy, because AddWords inserts into bound meanwhile. Names found in this
            // pass wait for the next one, which keeps kHops an exact limit: with a = m_ok; b = a;
            // b->OnClick.Add(...), the first pass finds a and the second m_ok.
            for (const std::string& local : std::set(bound)) {
                // Takes what follows an assignment or the colon of a range-based for. The
                // lookaheads keep out == and ::, so neither a comparison nor a qualified name
                // counts as a source.
                const std::regex source("\\b" + local + R"re(\s*(?:=(?!=)|:(?!:))\s*([^;{)]+))re");
                for (std::sregex_iterator match(text.begin(), text.end(), source), end; match != end; ++match) {
                    AddWords((*match)[1].str(), bound);
                }
            }
        }
        m_named.merge(bound);
        for (std::sregex_iterator match(text.begin(), text.end(), getter), end; match != end; ++match) {
            m_getters.emplace((*match)[1].str(), (*match)[2].str());
        }
        for (std::sregex_iterator match(text.begin(), text.end(), field), end; match != end; ++match) {
            m_members.emplace((*match)[1].str(), (*match)[2].str());
        }
    }

    /// Once every file is read: the fields, as content names them, whose buttons code binds.
    void NoteFields(std::set<std::string, std::less<>>& fields)
    {
        // Must run before the fields are matched, since it adds members to the bound names. With
        // Ok() const { return m_ok; } and a click bound through Ok(), m_ok becomes a bound name,
        // and .Field("ok", &Panel::m_ok) then notes the field ok.
        for (const auto& [name, returned] : m_getters) {
            if (m_named.contains(name)) {
                m_named.insert(returned);
            }
        }
        for (const auto& [key, member] : m_members) {
            if (m_named.contains(member)) {
                fields.insert(key);
            }
        }
    }

private:
    static constexpr int kHops = 3; ///< How far back through locals a bound button is followed.

    static void AddWords(const std::string& expression, std::set<std::string, std::less<>>& words)
    {
        static const std::regex word(R"re(\b[A-Za-z_]\w*\b)re");
        for (std::sregex_iterator match(expression.begin(), expression.end(), word), end; match != end; ++match) {
            words.insert(match->str());
        }
    }

    std::set<std::string, std::less<>> m_named; ///< Words of the expressions that bind clicks.
    std::map<std::string, std::string, std::less<>> m_getters;
    // A multimap, since several classes may use one field name for different members; one bound
    // member is enough to note the field.
    std::multimap<std::string, std::string, std::less<>> m_members; ///< By the field that content names.
};

} // namespace

void Findings::Add(FaultKind kind, std::string where, std::string what)
{
    // The set gets copies, because both strings are moved into the fault afterwards. The kind is
    // no part of the key: the same words at the same place count once, whatever their kind.
    if (m_seen.emplace(where, what).second) {
        m_faults.push_back({kind, std::move(where), std::move(what)});
    }
}

std::vector<Fault> Findings::Take()
{
    // Clearing this as well lets a fault that was taken be added again.
    m_seen.clear();
    return std::exchange(m_faults, {});
}

void CheckTerms(Findings& findings, const std::vector<Use>& used)
{
    const auto& languages = engine::Locale::Languages();
    std::vector<Texts> texts;
    for (const engine::Locale::Language& language : languages) {
        texts.push_back(TextsOf(findings, language));
    }
    // The texts stand in the order of the languages, so one index serves both. A term that two
    // languages have and a third lacks is reported twice, once at each place where it is written.
    for (std::size_t owner = 0; owner < texts.size(); ++owner) {
        for (const auto& [term, where] : texts[owner]) {
            for (std::size_t other = 0; other < texts.size(); ++other) {
                // A language without a single text is passed over; otherwise each term of the
                // others would be a fault of its own.
                if (!texts[other].contains(term) && other != owner && !texts[other].empty()) {
                    findings.Add(FaultKind::MissingTerm, where,
                                 fmt::format("the term '{}' has no {} text: add it to a file of text/{}", term,
                                             languages[other].name, languages[other].code));
                }
            }
        }
    }
    for (const Use& use : used) {
        // One language is enough here, as the loop above already reports a term that only some
        // languages have.
        if (std::ranges::none_of(texts, [&use](const Texts& one) { return one.contains(use.name); })) {
            findings.Add(FaultKind::MissingTerm, use.where,
                         fmt::format("the term '{}' has no text in any language", use.name));
        }
    }
}

void CheckSounds(Findings& findings, const std::vector<Use>& used)
{
    for (const Use& use : used) {
        // Cuts by length without looking at the prefix, so a used name must begin with it:
        // event:/UI/Click is looked up as sounds/UI/Click.
        const std::string_view name = std::string_view(use.name).substr(kEventPrefix.size());
        if (!Content::Has(fmt::format("sounds/{}", name))) {
            findings.Add(FaultKind::MissingSound, use.where,
                         fmt::format("there is no sound '{}': no file sounds/{}.yaml", use.name, name));
        }
    }
}

void CheckSprites(Findings& findings, const std::vector<Use>& used)
{
    for (const Use& use : used) {
        if (!Content::Has(fmt::format("sprites/{}", use.name), ".svg")) {
            findings.Add(FaultKind::MissingSprite, use.where, fmt::format("there is no sprites/{}.svg", use.name));
        }
    }
}

void ReadSources(const std::filesystem::path& folder, Uses& uses)
{
    // Without a folder Uses stays as it was: no field counts as bound in code and no class as
    // registered.
    if (folder.empty()) {
        return;
    }
    // Names written out whole, and the constant lists of terms that a translation picks from. Names put together from
    // table cells are checked with their table.
    static const std::regex term(R"re((?:Translate|Locale::Find|SetTerm|PlayHint)\("([^"\\]+)"\))re");
    static const std::regex formatted(R"re(Locale::Format\("([^"\\]+)")re");
    // A text of at least one word written straight onto the screen; a lone letter or a number's sign is no word.
    static const std::regex shownAsItStands(R"re(SetText\((?:fmt::format\()?"([^"\\]*[A-Za-z]{2}[^"\\]*)")re");
    // Captures the name of a list, not a term: Translate(At(kTitles, index)) gives kTitles, whose
    // entries are looked up further down.
    static const std::regex termList(R"re(Translate\((?:At\()?(?:count > 1 \? )?(k\w+))re");
    static const std::regex sound(R"re("(event:/[^"\\]+)")re");
    static const std::regex sprite(R"re(Sprite::Find\("([^"\\]+)"\))re");
    static const std::regex literal(R"re("([^"\\]+)")re");
    static const std::regex registration(R"re(ENGINE_REGISTER\((\w+)\))re");
    ClickBindings bindings;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string extension = file.path().extension().string();
        if (!file.is_regular_file() || (extension != ".cpp" && extension != ".h")) {
            continue;
        }
        std::ifstream stream(file.path());
        const std::string text(std::istreambuf_iterator<char>(stream), {});
        // Measured from the folder's parent, so that the folder's own name leads: panel.cpp in a
        // folder game becomes game/panel.cpp.
        const std::string name = file.path().lexically_relative(folder.parent_path()).generic_string();
        const auto place = [&](std::ptrdiff_t offset) {
            return fmt::format("{}:{}", name, 1 + std::count(text.begin(), text.begin() + offset, '\n'));
        };
        const auto collect = [&](const std::regex& pattern, std::vector<Use>& found) {
            for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
                found.push_back({(*match)[1].str(), place(match->position(1))});
            }
        };
        collect(term, uses.terms);
        collect(formatted, uses.terms);
        collect(shownAsItStands, uses.untranslated);
        collect(sound, uses.sounds);
        collect(sprite, uses.sprites);
        bindings.Read(text);
        for (std::sregex_iterator match(text.begin(), text.end(), literal), end; match != end; ++match) {
            // A literal counts only when the whole of it is the path of a content file; other
            // strings fall through here.
            if (Content::Has((*match)[1].str())) {
                uses.opened.insert((*match)[1].str());
            }
        }
        for (std::sregex_iterator match(text.begin(), text.end(), registration), end; match != end; ++match) {
            uses.registered.insert((*match)[1].str());
        }
        for (std::sregex_iterator match(text.begin(), text.end(), termList), end; match != end; ++match) {
            // Finds the definition in the same file: the name, then an opening brace with no
            // semicolon, equals sign or parenthesis between them. A use such as At(kTitles, index)
            // is passed over, as its statement ends before any brace. A list defined elsewhere
            // adds nothing.
            const std::regex definition("\\b" + (*match)[1].str() + R"re(\b[^;=(]*\{([^;]*)\};)re");
            std::smatch list;
            if (!std::regex_search(text, list, definition)) {
                continue;
            }
            const std::string entries = list[1].str();
            for (std::sregex_iterator entry(entries.begin(), entries.end(), literal), last; entry != last; ++entry) {
                // The entry's position counts from the start of the list's contents, so the list's
                // own position is added to get the right line of the file.
                uses.terms.push_back({(*entry)[1].str(), place(list.position(1) + entry->position(1))});
            }
        }
    }
    bindings.NoteFields(uses.clickedFields);
}

} // namespace check

std::string_view NameOf(FaultKind kind)
{
    // With no default, a compiler that warns about unhandled enumerators points here when a kind
    // is added. The return after the switch answers for values outside the enumeration.
    switch (kind) {
    case FaultKind::BrokenFile:
        return "broken file";
    case FaultKind::DanglingReference:
        return "dangling reference";
    case FaultKind::UnboundButton:
        return "unbound button";
    case FaultKind::MissingTerm:
        return "missing term";
    case FaultKind::MissingSprite:
        return "missing sprite";
    case FaultKind::MissingSound:
        return "missing sound";
    case FaultKind::MissingTableRow:
        return "missing table row";
    case FaultKind::BrokenRule:
        return "broken rule";
    case FaultKind::UnusedKind:
        return "unused kind";
    }
    return "fault";
}

std::string ToText(const Fault& fault)
{
    return fmt::format("{}: {}: {}", NameOf(fault.kind), fault.where, fault.what);
}

std::vector<Fault> CheckContent(const std::filesystem::path& sources)
{
    check::Findings findings;
    check::Uses uses;
    check::ReadSources(sources, uses);
    check::CheckFiles(findings, uses);
    // Comes after CheckFiles, because it also checks the rows that those files name.
    check::CheckTables(findings, uses);
    // Classes that only tests register are no kinds of the game's.
    std::vector<check::Kind> kinds = check::KindsContentCanName();
    // An empty set means that no registration was read, and filtering by it would drop every kind,
    // so all are kept then.
    std::erase_if(kinds, [&uses](const check::Kind& kind) {
        return !uses.registered.empty() && !uses.registered.contains(kind.name);
    });
    check::CheckKinds(findings, kinds, check::KindsInPlay(uses), check::ExcusedKinds());
    check::CheckTerms(findings, uses.terms);
    // These need no lookup: being written straight onto the screen is the fault itself.
    for (const check::Use& use : uses.untranslated) {
        findings.Add(FaultKind::MissingTerm, use.where,
                     fmt::format("'{}' is shown in English in every language: pass it through Locale::Translate or "
                                 "Locale::Format with a term for it",
                                 use.name));
    }
    check::CheckSounds(findings, uses.sounds);
    check::CheckSprites(findings, uses.sprites);
    return findings.Take();
}

} // namespace tests
