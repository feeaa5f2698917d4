/*
 * Reads a condition written as text into clauses of terms, and tests numbers against a term.
 * ReadValue gathers words up to an `and` or `or`, and ReadTerm turns the gathered group into one
 * term or fails at the source value. The last clause is the one being filled: `and` adds to it,
 * `or` opens the next.
 */
#include "engine/reflect/predicate.h"

#include "engine/base/text.h"

namespace engine {
namespace {

using Relation = Predicate::Relation;

std::optional<Relation> ParseRelation(std::string_view sign)
{
    static const std::map<std::string_view, Relation> kSigns{
        {"==", Relation::Equal},       {"!=", Relation::NotEqual}, {"<", Relation::Less},
        {"<=", Relation::LessOrEqual}, {">", Relation::Greater},   {">=", Relation::GreaterOrEqual}};
    const auto found = kSigns.find(sign);
    return found == kSigns.end() ? std::nullopt : std::optional(found->second);
}

Predicate::Term ReadTerm(std::span<const std::string> words, const Value& source)
{
    // A bare name keeps the operand 0, so it holds for a value other than 0, and `not Name` for 0
    // itself.
    if (words.size() == 1) {
        return {words[0], Relation::NotEqual};
    }
    if (words.size() == 2 && words[0] == "not") {
        return {words[1], Relation::Equal};
    }
    if (words.size() == 3) {
        const auto relation = ParseRelation(words[1]);
        const auto operand = ParseNumberOrFlag(words[2]);
        if (relation && operand) {
            return {words[0], *relation, *operand};
        }
    }
    source.Fail(fmt::format("'{}' is not a test such as 'Name', 'not Name' or 'Name > 1'", Join(words, " ")));
}

} // namespace

bool Predicate::Term::Accepts(double value) const
{
    // Values are mostly set from floats, and 0.1F must not count as more than 0.1.
    const auto left = static_cast<float>(value);
    // Narrowing both sides also makes 16777217 equal to 16777216, since a float cannot tell them
    // apart.
    const auto right = static_cast<float>(operand);
    switch (relation) {
    case Relation::Equal:
        return left == right;
    case Relation::NotEqual:
        return left != right;
    case Relation::Less:
        return left < right;
    case Relation::LessOrEqual:
        return left <= right;
    case Relation::Greater:
        return left > right;
    case Relation::GreaterOrEqual:
        return left >= right;
    }
    return false;
}

void ReadValue(Predicate& out, const Value& value)
{
    // Brings back the single empty clause, which `back()` below relies on.
    out = {};
    std::vector<std::string> term;
    for (std::string& word : Split(value.AsText(), ' ')) {
        if (word == "and" || word == "or") {
            out.clauses.back().push_back(ReadTerm(std::exchange(term, {}), value));
            if (word == "or") {
                out.clauses.emplace_back();
            }
        } else if (!word.empty()) {
            term.push_back(std::move(word));
        }
    }
    // The last group has no word after it to close it. An empty text or a trailing `and` leaves no
    // words here, which ReadTerm refuses.
    out.clauses.back().push_back(ReadTerm(term, value));
}

std::optional<double> ParseNumberOrFlag(std::string_view text)
{
    if (text == "true" || text == "false") {
        return text == "true" ? 1 : 0;
    }
    return ParseDouble(text);
}

} // namespace engine
