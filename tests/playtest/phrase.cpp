/*
 * Turns the words of a script line into a callable step or condition. ReadStep and Read both go
 * through Bind, which tries the patterns of one shared vocabulary in order and lets the first
 * match convert its arguments. A CONDITION argument travels as the text of the rest of the line,
 * which JoinWords writes and Read splits again, at each "or", into alternatives.
 */
#include "tests/playtest/phrase.h"

#include "engine/base/text.h"

#include <algorithm>

namespace playtest {
namespace {

// Only the letters A to Z pass: "OBJECT" is a placeholder, "Object" is not.
bool IsPlaceholder(const Word& word)
{
    return std::ranges::all_of(word.text, [](char letter) { return letter >= 'A' && letter <= 'Z'; });
}

} // namespace

Word JoinWords(std::span<const Word> words)
{
    Word joined;
    for (const Word& word : words) {
        // Quoted words are written as JSON strings, so that spaces and quotes inside them survive
        // the next split.
        joined.text += (word.quoted ? engine::Json(word.text).Write() : word.text) + " ";
    }
    return joined;
}

namespace {

Vocabulary GatherVocabulary()
{
    Vocabulary whole;
    // The order of topics is also their precedence, because Bind takes the first pattern that
    // fits.
    for (const auto topic : {ProgramVocabulary, ScreenVocabulary, InputVocabulary, ServiceVocabulary, HeroVocabulary,
                             EnduranceVocabulary}) {
        const Vocabulary part = topic();
        whole.steps.insert(whole.steps.end(), part.steps.begin(), part.steps.end());
        whole.conditions.insert(whole.conditions.end(), part.conditions.begin(), part.conditions.end());
    }
    return whole;
}

// Needs at least one word. Once a pattern fits, an error in its arguments ends the search, and no
// later pattern is tried. Otherwise the patterns with the same first word are listed: "drag Key"
// brings up "drag OBJECT to OBJECT".
template <class Result>
Phrase<Result>::Bound Bind(const std::vector<Phrase<Result>>& phrases, std::span<const Word> words, const char* kind)
{
    std::string alike;
    for (const Phrase<Result>& phrase : phrases) {
        if (const auto arguments = phrase.pattern.Match(words)) {
            return phrase.bind(*arguments);
        }
        if (phrase.pattern.Text().starts_with(words.front().text + " ")) {
            alike += fmt::format("\n    {}", phrase.pattern.Text());
        }
    }
    throw engine::Error("there is no such {}; {}{}", kind,
                        alike.empty() ? "docs/playtests.md lists them" : "these begin alike:", alike);
}

} // namespace

// Keeps a view of the text, not a copy, so the text must outlive the pattern; literals do. A form
// whose placeholders do not match the function's parameters in number is refused at once.
Pattern::Pattern(std::string_view text, std::size_t argumentCount) : m_text(text), m_words(SplitWords(text))
{
    if (std::cmp_not_equal(std::ranges::count_if(m_words, IsPlaceholder), argumentCount)) {
        throw engine::Error("the function behind \"{}\" takes {} arguments", text, argumentCount);
    }
}

std::optional<std::vector<Word>> Pattern::Match(std::span<const Word> words) const
{
    // Keeps every index below in range, and leaves at least one word for a closing CONDITION.
    if (words.size() < m_words.size()) {
        return std::nullopt;
    }
    std::vector<Word> arguments;
    for (std::size_t i = 0; i < m_words.size(); ++i) {
        // Tested before the general placeholder, which it would also pass as and then take one
        // word only. It returns early because the rest of the line may be of any length.
        if (m_words[i].Is("CONDITION")) {
            arguments.push_back(JoinWords(words.subspan(i)));
            return arguments;
        }
        if (IsPlaceholder(m_words[i])) {
            arguments.push_back(words[i]);
        } else if (!words[i].Is(m_words[i].text)) {
            return std::nullopt;
        }
    }
    return words.size() == m_words.size() ? std::optional(arguments) : std::nullopt;
}

const Vocabulary& WholeVocabulary()
{
    // Built on first use, so a faulty pattern is reported then.
    static const Vocabulary whole = GatherVocabulary();
    return whole;
}

Action ReadStep(std::span<const Word> words)
{
    return Bind(WholeVocabulary().steps, words, "step");
}

void Read(Condition& out, const Word& restOfLine)
{
    // "A or B" holds when either does; each finding is kept for the report.
    const std::vector<Word> words = SplitWords(restOfLine.text);
    std::vector<Phrase<Verdict>::Bound> choices;
    for (auto start = words.begin();;) {
        const auto end = std::find_if(start, words.end(), [](const Word& word) { return word.Is("or"); });
        // Catches an empty condition, and an "or" that comes first, last or twice in a row.
        if (start == end) {
            throw engine::Error("a condition is missing around \"or\"");
        }
        choices.push_back(Bind(WholeVocabulary().conditions, std::span(start, end), "condition"));
        if (end == words.end()) {
            break;
        }
        start = std::next(end);
    }
    if (choices.size() == 1) {
        out.check = std::move(choices.front());
        return;
    }
    // Holds its own copy of the choices, as it runs long after Read has returned. The first that
    // holds ends the search; if none does, the findings are joined as "x; nor: y".
    out.check = [choices](Playtest& test) {
        std::vector<std::string> findings;
        for (const auto& choice : choices) {
            Verdict verdict = choice(test);
            if (verdict.holds) {
                return verdict;
            }
            findings.push_back(std::move(verdict.finding));
        }
        return Verdict{false, engine::Join(findings, "; nor: ")};
    };
}

} // namespace playtest
