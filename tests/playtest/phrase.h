#pragma once

#include "tests/playtest/words.h"

#include <functional>
#include <optional>
#include <span>
#include <tuple>

namespace playtest {

class Playtest;

/// The form of a line, such as "drag OBJECT to OBJECT". Words in capitals stand for one word each, but a closing
/// CONDITION stands for the rest of the line.
class Pattern {
public:
    Pattern(std::string_view text, std::size_t argumentCount);

    std::string_view Text() const { return m_text; }

    /// What stands in the placeholders; nothing when the words are not of this form.
    std::optional<std::vector<Word>> Match(std::span<const Word> words) const;

private:
    std::string_view m_text;
    std::vector<Word> m_words;
};

/// A pattern and the function that gives it meaning, whose parameters are the placeholders in order:
///
///     void Drag(Playtest& test, const Selector& from, const Selector& to);
///     {"drag OBJECT to OBJECT", Drag}
template <class Result>
struct Phrase {
    using Bound = std::function<Result(Playtest&)>;

    template <class... Parameters>
    Phrase(std::string_view form, Result (*function)(Playtest&, Parameters...)) : pattern(form, sizeof...(Parameters))
    {
        bind = [function](const std::vector<Word>& words) -> Bound {
            std::tuple<std::remove_cvref_t<Parameters>...> values;
            [[maybe_unused]] auto word = words.begin();
            std::apply([&](auto&... value) { (Read(value, *word++), ...); }, values);
            return [function, values](Playtest& test) {
                return std::apply([&](const auto&... value) { return function(test, value...); }, values);
            };
        };
    }

    Pattern pattern;
    /// Throws when an argument is wrong.
    std::function<Bound(const std::vector<Word>&)> bind;
};

/// Whether something holds, and what was found, for the report when that is not what the script wants.
struct Verdict {
    bool holds = false;
    std::string finding{};
};

/// A step fails by throwing an `engine::Error` that gives the cause.
using Action = Phrase<void>::Bound;
/// Only looks, and runs no frame.
struct Condition {
    Phrase<Verdict>::Bound check;
};

/// The steps and conditions of one topic. Where two patterns fit a line, the earlier one holds.
struct Vocabulary {
    std::vector<Phrase<void>> steps;
    std::vector<Phrase<Verdict>> conditions;
};

/// Each is a file under steps/.
Vocabulary ProgramVocabulary();
Vocabulary ScreenVocabulary();
Vocabulary InputVocabulary();
Vocabulary ServiceVocabulary();
Vocabulary HeroVocabulary();
Vocabulary EnduranceVocabulary();

const Vocabulary& WholeVocabulary();

/// Words back into the text of a line, quotes and all.
Word JoinWords(std::span<const Word> words);

/// Throws, listing the likeliest patterns, when no step fits.
Action ReadStep(std::span<const Word> words);
/// "A or B" holds when either does.
void Read(Condition& out, const Word& restOfLine);

} // namespace playtest
