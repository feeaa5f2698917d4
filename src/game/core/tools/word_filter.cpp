/*
 * Censors a text in three steps, from the widest reaction to the narrowest. A profile link
 * replaces the whole text with a refusal, a self-harm phrase replaces the whole text with the
 * censor word, and otherwise just the matches of the word pattern are replaced. The lists come
 * from the settings, and the pattern is built from them on each call.
 */
#include "game/core/tools/word_filter.h"

#include "engine/assets/content.h"
#include "engine/base/pattern.h"
#include "engine/base/text.h"
#include "engine/device/device.h"

#include <algorithm>

using namespace engine;

namespace WordFilter {
namespace {

constexpr const char* kCensored = "boop";

struct WordLists {
    static void Describe(Type<WordLists>& type)
    {
        type.Field("firstPieces", &WordLists::firstPieces);
        type.Field("portuguesePiece", &WordLists::portuguesePiece);
        type.Field("otherLanguagesPiece", &WordLists::otherLanguagesPiece);
        type.Field("lastPieces", &WordLists::lastPieces);
        type.Field("selfHarmPhrases", &WordLists::selfHarmPhrases);
        type.Field("profileLinks", &WordLists::profileLinks);
    }

    // Joins the pieces as alternatives of one pattern that ignores case. Each piece is pattern
    // source, so its special characters count, and none may be empty, as an empty alternative
    // matches at every position.
    Pattern PatternFor(std::string_view language) const
    {
        std::vector<std::string> pieces = firstPieces;
        // Exactly one of the two language pieces is used; a code such as "pt-BR" is not equal to
        // "pt" and gets the other.
        pieces.push_back(language == "pt" ? portuguesePiece : otherLanguagesPiece);
        pieces.insert(pieces.end(), lastPieces.begin(), lastPieces.end());
        return Pattern(Join(pieces, "|"), Pattern::Case::Ignore);
    }

    std::vector<std::string> firstPieces;
    std::string portuguesePiece;
    std::string otherLanguagesPiece;
    std::vector<std::string> lastPieces;
    std::vector<std::string> selfHarmPhrases;
    std::vector<std::string> profileLinks;
};

bool ContainsAny(std::string_view text, const std::vector<std::string>& parts)
{
    return std::ranges::any_of(parts, [text](const std::string& part) { return Contains(text, part); });
}

} // namespace

std::string Censor(std::string_view text)
{
    const auto lists = Content::ReadSettings<WordLists>("settings/word_filter");
    // The links and phrases are compared as plain text with this copy, so their entries must be in
    // lower case to match. The pattern works on the original, which keeps the player's capitals.
    const std::string lowerCase = ToLower(text);
    if (ContainsAny(lowerCase, lists.profileLinks)) {
        return "personal info not allowed";
    }
    if (ContainsAny(lowerCase, lists.selfHarmPhrases)) {
        return kCensored;
    }
    return lists.PatternFor(Device::SystemLanguage()).ReplaceAll(text, kCensored);
}

} // namespace WordFilter
