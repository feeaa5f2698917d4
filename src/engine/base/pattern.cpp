/*
 * Wraps compiled PCRE2 expressions for matching, replacing and lower-casing UTF-8. Texts pass
 * through `WellFormed` before they reach the compiled `Program`, and PCRE2's error codes become
 * exceptions there. The program is not changed after compiling, and each match makes its own
 * working data, so copies of a `Pattern` can share one.
 */
#include "engine/base/pattern.h"

#include "engine/base/error.h"
#include "engine/base/text.h"

// Must precede the include, where it selects the 8-bit functions behind the unsuffixed names.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <array>

namespace engine {
namespace {

PCRE2_SPTR Units(const std::string& text)
{
    return reinterpret_cast<PCRE2_SPTR>(text.c_str());
}

std::string WellFormed(std::string_view text)
{
    // PCRE2 refuses malformed UTF-8 in this mode, so such text is decoded and encoded again first.
    return IsValidUtf8(text) ? std::string(text) : EncodeUtf8(DecodeUtf8(text));
}

std::string Explain(int error)
{
    std::array<PCRE2_UCHAR, 256> message{};
    pcre2_get_error_message(error, message.data(), message.size());
    return reinterpret_cast<const char*>(message.data());
}

void ThrowIfFailed(int result)
{
    // No match is an ordinary answer; other negative codes, such as a reached match limit, are
    // failures.
    if (result < 0 && result != PCRE2_ERROR_NOMATCH) {
        throw Error("a pattern could not be matched: {}", Explain(result));
    }
}

} // namespace

class Pattern::Program {
public:
    Program(const std::string& expression, std::uint32_t options)
    {
        int error = 0;
        PCRE2_SIZE offset = 0;
        m_code.reset(pcre2_compile(Units(expression), expression.size(), options, &error, &offset, nullptr));
        if (!m_code) {
            throw Error("the pattern \"{}\" is wrong at byte {}: {}", expression, offset, Explain(error));
        }
    }

    bool Match(const std::string& text, std::uint32_t options) const
    {
        // Room for one pair of offsets is enough, as only success is asked for. When groups do not
        // fit, PCRE2 answers 0, which is why 0 counts as a match below.
        const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
            pcre2_match_data_create(1, nullptr), pcre2_match_data_free);
        const int result = pcre2_match(m_code.get(), Units(text), text.size(), 0, options, match.get(), nullptr);
        ThrowIfFailed(result);
        return result >= 0;
    }

    std::string Substitute(const std::string& text, const std::string& replacement, std::uint32_t options) const
    {
        std::string output;
        // The extra unit is for the terminating zero, which the length leaves out after success.
        // Replacing each "a" of "aa" by "xyz" starts with 3 units, learns that it needs 7, and
        // ends with length 6.
        PCRE2_SIZE length = text.size() + 1;
        int result = PCRE2_ERROR_NOMEMORY;
        while (result == PCRE2_ERROR_NOMEMORY && length > output.size()) { // A short buffer learns the length needed.
            output.resize(length);
            result = pcre2_substitute(m_code.get(), Units(text), text.size(), 0,
                                      options | PCRE2_SUBSTITUTE_GLOBAL | PCRE2_SUBSTITUTE_OVERFLOW_LENGTH, nullptr,
                                      nullptr, Units(replacement), replacement.size(),
                                      reinterpret_cast<PCRE2_UCHAR*>(output.data()), &length);
        }
        ThrowIfFailed(result);
        output.resize(length);
        return output;
    }

private:
    std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> m_code{nullptr, pcre2_code_free};
};

Pattern::Pattern(std::string_view expression, Case letterCase)
    : m_program(std::make_shared<Program>(std::string(expression),
                                          PCRE2_UTF | PCRE2_UCP | (letterCase == Case::Ignore ? PCRE2_CASELESS : 0)))
{
}

std::string Pattern::Escape(std::string_view text)
{
    constexpr std::string_view kSpecial = R"(\^$.|?*+()[]{}-)";
    std::string expression;
    // Going byte by byte is sound, since no byte of a multi-byte UTF-8 character equals an ASCII
    // one.
    for (const char character : text) {
        if (kSpecial.find(character) != std::string_view::npos) {
            expression += '\\';
        }
        expression += character;
    }
    return expression;
}

bool Pattern::MatchesWhole(std::string_view text) const
{
    // Anchoring the end makes the matcher try further alternatives, so "a|ab" matches the whole of
    // "ab".
    return m_program->Match(WellFormed(text), PCRE2_ANCHORED | PCRE2_ENDANCHORED);
}

bool Pattern::IsFoundIn(std::string_view text) const
{
    return m_program->Match(WellFormed(text), 0);
}

std::string Pattern::ReplaceAll(std::string_view text, std::string_view replacement) const
{
    // Literal mode keeps a "$1" in the replacement from being read as a group.
    return m_program->Substitute(WellFormed(text), std::string(replacement), PCRE2_SUBSTITUTE_LITERAL);
}

std::string ToLower(std::string_view text)
{
    static const Pattern capitals(R"(\p{Lu}+)");
    // Extended mode gives \L its meaning: lower-case what follows, here the entire run of
    // capitals.
    return capitals.m_program->Substitute(WellFormed(text), R"(\L$0)", PCRE2_SUBSTITUTE_EXTENDED);
}

} // namespace engine
