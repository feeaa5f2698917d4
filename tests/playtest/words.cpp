/*
 * Cuts a step's line into words and turns each into the type that the step's function takes.
 * SplitWords takes words off the front until nothing or a comment is left, and notes which were
 * quoted, since that decides how a word is read as JSON. A word that does not fit its type throws
 * an Error that quotes it.
 */
#include "tests/playtest/words.h"

#include "engine/base/text.h"

namespace playtest {
namespace {

using engine::Error;

std::size_t LengthOfQuoted(std::string_view text)
{
    // Starts after the opening quote and steps over an escaped character together with its
    // backslash. For "a\"b" the index goes 1, 2, 4, 5 and the length is 6.
    for (std::size_t i = 1; i < text.size(); i += text[i] == '\\' ? 2 : 1) {
        if (text[i] == '"') {
            return i + 1;
        }
    }
    throw Error("a quote is not closed");
}

std::size_t LengthOfWord(std::string_view text)
{
    if (text.front() == '"') {
        return LengthOfQuoted(text);
    }
    const bool isJson = text.front() == '{' || text.front() == '[';
    // Without a blank the search gives npos, which min cuts down to the rest of the line.
    return isJson ? text.size() : std::min(text.find_first_of(" \t"), text.size());
}

} // namespace

std::vector<Word> SplitWords(std::string_view line)
{
    std::vector<Word> words;
    // A # opens a comment only where a word would begin, so a#b stays one word.
    for (line = engine::Trim(line); !line.empty() && line.front() != '#';) {
        const std::string_view word = line.substr(0, LengthOfWord(line));
        const bool quoted = word.front() == '"';
        words.push_back({quoted ? engine::Json::Parse(word).Text() : std::string(word), quoted});
        line = engine::Trim(line.substr(word.size()));
    }
    return words;
}

void Read(std::string& out, const Word& word)
{
    out = word.text;
}

void Read(int& out, const Word& word)
{
    const std::optional<int> number = engine::ParseInt(word.text);
    if (!number) {
        throw Error("\"{}\" is not a whole number", word.text);
    }
    out = *number;
}

void Read(float& out, const Word& word)
{
    const std::optional<float> number = engine::ParseFloat(word.text);
    if (!number) {
        throw Error("\"{}\" is not a number", word.text);
    }
    out = *number;
}

void Read(engine::Json& out, const Word& word)
{
    // Quotes make the difference: "5" is a text, a bare 5 a number.
    out = word.quoted ? engine::Json(word.text) : engine::Json::Parse(word.text);
}

bool IsChoice(const Word& word, const engine::EnumEntry& choice)
{
    return engine::ToLowerAscii(word.text) == engine::ToLowerAscii(choice.name);
}

void RefuseChoice(const Word& word, const std::vector<engine::EnumEntry>& choices)
{
    std::vector<std::string> names;
    for (const engine::EnumEntry& choice : choices) {
        names.push_back(engine::ToLowerAscii(choice.name));
    }
    throw Error("\"{}\" is not one of: {}", word.text, engine::Join(names, ", "));
}

} // namespace playtest
