#pragma once

#include "engine/base/event.h"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Translation by term. settings/languages.yaml lists the languages; the texts of each are the files in text/<code>/.
namespace engine::Locale {

struct Language {
    std::string name; ///< In English: "Portuguese".
    std::string code; ///< "pt".
};

/// The text of a term in the current language; nothing when it has none.
std::optional<std::string> Find(std::string_view term);

/// The text of a term in the current language, or the term itself when it has none.
std::string Translate(std::string_view term);

/// A term whose text has places to fill, as fmt fills them ("Act {}"), translated and filled. A translation whose
/// places do not fit the values falls back to the term itself, so a faulty text file cannot stop the game.
template <typename... Args>
std::string Format(std::string_view term, const Args&... args)
{
    try {
        return fmt::vformat(Translate(term), fmt::make_format_args(args...));
    } catch (const fmt::format_error&) {
        return fmt::vformat(term, fmt::make_format_args(args...));
    }
}

const std::vector<Language>& Languages();

/// The first language until another is set.
const Language& Current();

/// Switches to the language of that name or code. Answers false, changing nothing, when there is none.
bool SetLanguage(std::string_view nameOrCode);

/// Raised after a switch to another language.
Event<>& Changed();

/// Every term of the current language, sorted.
std::vector<std::string> Terms();

} // namespace engine::Locale
