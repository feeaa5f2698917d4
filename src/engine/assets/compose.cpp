/*
 * Works a content file out into one finished Value: it copies the parsed document, fills in the
 * parameters, then expands includes and bases. ComposeFile and Expand call each other for every
 * file reached, and Inherit uses Merge to lay a value's own keys over its bases. Arguments travel
 * down the `extends` chain and are used up by the first file that declares them, so whatever is
 * left over is known to be unused. Removals that matched nothing are looked for only in the
 * finished result.
 */
#include "engine/assets/compose.h"

#include "engine/assets/content.h"
#include "engine/base/text.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

using Kind = Value::Kind;

void Merge(Value& base, Value override);

void MergeEntry(Value& base, Value::Entry entry)
{
    Value* inherited = base.Find(entry.key);
    if (!inherited) {
        // A `!remove` that finds nothing is added like any other entry and keeps its tag. That is
        // how RejectLeftoverRemovals can still find it at the end.
        base.entries.push_back(std::move(entry));
    } else if (entry.value.tag == "!remove") {
        base.Take(entry.key);
    } else {
        Merge(*inherited, std::move(entry.value));
    }
}

void Merge(Value& base, Value override)
{
    // Only maps merge key by key; scalars and lists are replaced whole. A null override counts as
    // an empty map here, so a key written without a value leaves an inherited map as it is.
    const bool merges = base.kind == Kind::Map && (override.kind == Kind::Map || override.IsNull());
    if (!merges || override.tag == "!replace") {
        base = std::move(override);
        return;
    }
    for (Value::Entry& entry : override.entries) {
        MergeEntry(base, std::move(entry));
    }
}

const Value& Parameter(const Value& parameters, std::string_view name, const Value& use)
{
    const Value* value = parameters.Find(name);
    if (!value) {
        use.Fail(fmt::format("this file declares no parameter \"{}\" (quote a text that holds a $)", name));
    }
    return *value;
}

std::size_t EndOfName(std::string_view text, std::size_t start)
{
    const auto isNamePart = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
    // The end is an index into the whole text, not into the part after `start`: "$hp_max/2" from 1
    // gives 7.
    return static_cast<std::size_t>(std::ranges::find_if_not(text.substr(start), isNamePart) - text.begin());
}

/// Answers false when the scalar is just a parameter that has no value.
bool SubstituteScalar(Value& scalar, const Value& parameters)
{
    std::string& text = scalar.text;
    // A scalar that is nothing but "$name" takes over the whole value, which may be a map or a
    // list. Any other text gets the parameter's text spliced in.
    if (text.starts_with('$') && EndOfName(text, 1) == text.size()) {
        // Copied first, because the assignment overwrites the scalar. A tag written at the place
        // of use wins over the tag of the parameter's value.
        const std::string tag = scalar.tag;
        scalar = Value(Parameter(parameters, text.substr(1), scalar));
        scalar.tag = tag.empty() ? scalar.tag : tag;
        return !scalar.IsNull();
    }
    for (std::size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at)) {
        const std::size_t length = EndOfName(text, at + 1) - at;
        const std::string& filling = Parameter(parameters, text.substr(at + 1, length - 1), scalar).AsText();
        text.replace(at, length, filling);
        // Steps over the inserted text, so a "$" inside it is not filled in again. In
        // "enemies/$kind/body" with "imp", `at` is 8 and `length` 5; the search goes on from 11.
        at += filling.size();
    }
    return true;
}

/// Fills in every `$name`. A key or list item whose parameter has no value is left out, so its default holds.
bool Substitute(Value& value, const Value& parameters)
{
    if (value.kind == Kind::Scalar) {
        // Quoted text is never searched, which is how a literal "$" is written.
        return value.quoted || SubstituteScalar(value, parameters);
    }
    for (auto item = value.items.begin(); item != value.items.end();) {
        item = Substitute(*item, parameters) ? item + 1 : value.items.erase(item);
    }
    for (auto entry = value.entries.begin(); entry != value.entries.end();) {
        entry = Substitute(entry->value, parameters) ? entry + 1 : value.entries.erase(entry);
    }
    return true;
}

void RejectLeftoverRemovals(const Value& value)
{
    if (value.tag == "!remove") {
        value.Fail("there is nothing of this name to remove");
    }
    std::ranges::for_each(value.items, RejectLeftoverRemovals);
    std::ranges::for_each(value.entries, RejectLeftoverRemovals, &Value::Entry::value);
}

class Composer {
public:
    explicit Composer(std::vector<std::string>* pieces) : m_pieces(pieces) {}

    /// Uses up the `arguments` that the file, or else a file that it extends, declares as parameters.
    Value ComposeFile(const Value& path, Value& arguments)
    {
        const Value* written = Content::Document(path.AsText());
        if (!written) {
            path.Fail(fmt::format("there is no content file {}.yaml", path.text));
        }
        // The chain holds the files being expanded right now, not all that were seen, so two
        // branches may use the same file and only a true cycle fails.
        if (std::ranges::find(m_chain, path.text) != m_chain.end()) {
            path.Fail(fmt::format("these files contain each other: {} -> {}", Join(m_chain, " -> "), path.text));
        }
        // The chain is empty only for the file that was asked for, which is therefore not listed.
        // A file used twice is listed twice.
        if (m_pieces && !m_chain.empty()) {
            m_pieces->push_back(path.text);
        }
        // A copy, since the document belongs to the cache and everything below changes it.
        Value document = *written;
        Value parameters = document.Take("params").value_or(Value());
        for (const Value::Entry& parameter : parameters.AsMap()) {
            // Taking the argument out keeps it from a later base that declares the same name; that
            // base uses its own default.
            if (std::optional<Value> argument = arguments.Take(parameter.key)) {
                *parameters.Find(parameter.key) = std::move(*argument);
            }
        }
        Substitute(document, parameters);
        m_chain.push_back(path.text);
        // Arguments that this file did not declare go on to what it extends.
        Expand(document, arguments);
        m_chain.pop_back();
        return document;
    }

private:
    void Expand(Value& value)
    {
        Value noArguments;
        Expand(value, noArguments);
    }

    void Expand(Value& value, Value& passedOn)
    {
        if (value.tag == "!include") {
            Value noArguments;
            // The included file comes back fully expanded, so there is nothing left to visit. It
            // gets no arguments and uses its defaults.
            value = ComposeFile(value, noArguments);
            return;
        }
        // The parts come before the bases, so that nested includes, also those inside `with`, are
        // finished when they are merged or passed on.
        for (Value& item : value.items) {
            Expand(item);
        }
        for (Value::Entry& entry : value.entries) {
            Expand(entry.value);
        }
        if (const std::optional<Value> bases = value.Take("extends")) {
            Inherit(value, bases->kind == Kind::List ? bases->items : std::vector{*bases}, passedOn);
        }
    }

    void Inherit(Value& value, const std::vector<Value>& basePaths, Value& passedOn)
    {
        Value arguments{.kind = Kind::Map, .entries = value.Take("with").value_or(Value()).AsMap()};
        // An argument from outside replaces one of the same name in this file's `with`.
        for (const Value::Entry& argument : passedOn.AsMap()) {
            arguments.Take(argument.key);
            arguments.entries.push_back(argument);
        }
        Value merged{.kind = Kind::Map, .file = value.file, .line = value.line};
        // Later bases are merged over earlier ones, and the value's own keys over them all.
        for (const Value& path : basePaths) {
            Value base = ComposeFile(path, arguments);
            // A base's name is its own; the heir would otherwise inherit it.
            base.Take("name");
            Merge(merged, std::move(base));
        }
        // Those that nobody took go back to whoever gave them.
        std::erase_if(passedOn.entries, [&](const Value::Entry& argument) { return !arguments.Take(argument.key); });
        // With the passed ones taken out above, only arguments from this value's own `with`
        // remain, and those have nobody else to go to.
        for (const Value::Entry& unused : arguments.AsMap()) {
            unused.Fail(fmt::format("what this extends has no parameter \"{}\"", unused.key));
        }
        // A `!replace` here speaks of what an outer file inherits, not of these bases.
        merged.tag = std::exchange(value.tag, "");
        Merge(merged, std::move(value));
        value = std::move(merged);
    }

    std::vector<std::string> m_chain;
    std::vector<std::string>* m_pieces;
};

} // namespace

Value Compose(std::string_view path)
{
    std::vector<std::string> pieces;
    return Compose(path, pieces);
}

Value Compose(std::string_view path, std::vector<std::string>& pieces)
{
    Value noArguments;
    Value document = Composer(&pieces).ComposeFile({.kind = Kind::Scalar, .text = std::string(path)}, noArguments);
    // Waits until every merge is done, because a removal inside an included or nested part may
    // only meet its target when an outer value is merged.
    RejectLeftoverRemovals(document);
    return document;
}

} // namespace engine
