#pragma once

#include "engine/base/json.h"

#include <string>
#include <string_view>
#include <vector>

namespace playtest {

/// One word of a step.
struct Word {
    bool Is(std::string_view keyword) const { return !quoted && text == keyword; }

    std::string text;
    bool quoted = false;
};

/// Splits a line at blanks, without its comment. A quoted text is one word, with JSON's escapes, and so is the rest of
/// the line from an opening brace or bracket.
std::vector<Word> SplitWords(std::string_view line);

/// How a step's function receives a word. Declare another `Read` beside a type to let steps take it.
void Read(std::string& out, const Word& word);
void Read(int& out, const Word& word);
void Read(float& out, const Word& word);
void Read(engine::Json& out, const Word& word);

[[noreturn]] void RefuseChoice(const Word& word, const std::vector<engine::EnumEntry>& choices);
bool IsChoice(const Word& word, const engine::EnumEntry& choice);

/// An enumerator's name in any letter case.
template <class Enum>
    requires std::is_enum_v<Enum>
void Read(Enum& out, const Word& word)
{
    for (const engine::EnumEntry& entry : engine::EnumEntries<Enum>()) {
        if (IsChoice(word, entry)) {
            out = static_cast<Enum>(entry.value);
            return;
        }
    }
    RefuseChoice(word, engine::EnumEntries<Enum>());
}

} // namespace playtest
