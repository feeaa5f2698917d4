/*
 * Checks and cleans typed text, words time spans and adds a server timestamp to JSON. The text
 * filters share Without, which deletes each match of a pattern, so a filter names what to remove
 * and not what to keep. The functions hold no state between calls apart from the compiled address
 * pattern.
 */
#include "game/core/tools/utility.h"

#include "engine/base/date.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/pattern.h"
#include "engine/base/text.h"
#include "game/core/tools/word_filter.h"

namespace Utility {
namespace {

using namespace engine;

std::string Without(std::string_view unwanted, std::string_view text)
{
    return Pattern(unwanted).ReplaceAll(text, "");
}

} // namespace

bool MailAddressValidation(std::string_view stringToValid)
{
    // After the @ there must be a name and at least one dot followed by 1 to 10 word characters,
    // so a host without a dot fails; so does a plus sign before the @.
    static const Pattern address(R"(^([\w\.\-]+)@([\w\-]+)((\.(\w){1,10})+)$)");
    return address.MatchesWhole(stringToValid);
}

bool ValidateDatabasePathWord(std::string_view stringToValid)
{
    // True means the word must be refused; an empty one gives false.
    return stringToValid.find_first_of(".@,#$[]") != std::string_view::npos;
}

std::string WeirdSymbolValidation(std::string_view stringToValid)
{
    // The allowed characters are what is removed, so an empty result means that the text passes:
    // "a-b!" gives "-!".
    return Without(R"([\p{L}0-9_])", stringToValid);
}

std::string WierdLanguageCharacterFilter(std::string_view string2Filter)
{
    return Without(R"([\x{0C00}-\x{0C7F}\x{07C0}-\x{07FF}])", string2Filter);
}

std::string WeirdCharacterStrictFilter(std::string_view string2Filter)
{
    // The range runs from space to tilde, so tabs and line breaks go as well as accented letters.
    return Without("[^ -~]", string2Filter);
}

std::string AlphaNumericStrictFilter(std::string_view string2Filter)
{
    return Without("[^A-Za-z0-9]", string2Filter);
}

std::string CheckSwearList(std::string_view string2check, std::string_view /*origin*/)
{
    std::string result = WordFilter::Censor(string2check);
    // Censor returns the text unchanged when it objects to nothing, so a difference is the sign of
    // a hit.
    if (result != string2check) {
        engine::Log::Info("Woah! changed {} to {}, log this potty mouthed user!", string2check, result);
    }
    return result;
}

std::string FormatTimeSpan(double seconds, TimeSpanFormat format)
{
    // hh_mm_ss splits the size of the span and keeps the sign apart, so -90 seconds reads like 90.
    const std::chrono::hh_mm_ss span(std::chrono::seconds{Truncate(seconds)});
    const auto allHours = span.hours().count();
    const auto days = allHours / 24;
    const auto hours = allHours % 24;
    const auto minutes = span.minutes().count();
    const auto rest = span.seconds().count();
    // 93784 seconds are 26 hours, 3 minutes and 4 seconds: StopWatch gives "26:03:04", as its
    // hours do not wrap into days, ThreeLargestUnit "1d2h3m" and LargestUnit "1d".
    switch (format) {
    case TimeSpanFormat::StopWatch:
        return Format("{0:00}:{1:00}:{2:00}", allHours, minutes, rest);
    case TimeSpanFormat::ThreeLargestUnit:
        return days > 0 ? Format("{0}d{1}h{2}m", days, hours, minutes) : Format("{0}h{1}m{2}s", hours, minutes, rest);
    case TimeSpanFormat::LargestUnit:
        return days > 0      ? Format("{0}d", days)
               : hours > 0   ? Format("{0}h", hours)
               : minutes > 0 ? Format("{0}m", minutes)
                             : Format("{0}s", rest);
    }
    return "";
}

std::string FormatTimeSpanCeil(double seconds, TimeSpanFormat format)
{
    // A countdown with 0.2 seconds left still reads "1s", and 59.2 becomes "1m" as the largest
    // unit.
    return FormatTimeSpan(std::ceil(seconds), format);
}

std::string FormatTimeSpanFloor(double seconds, TimeSpanFormat format)
{
    return FormatTimeSpan(std::floor(seconds), format);
}

std::int64_t GetLocalNowTimestamp()
{
    return WallClock::Now();
}

std::string JsonInsertServerTimestamp(std::string_view jsonNodeNameForTimeStamp, std::string_view jsonToInsert)
{
    // Cuts off the last closing brace so that the member can go before it: {"a":1} with the name t
    // becomes {"a":1 , "t": {".sv" : "timestamp"}}. An object with no members gets no comma. The
    // name must not be in the object yet, since nothing looks for it.
    const std::string_view open = jsonToInsert.substr(0, jsonToInsert.rfind('}'));
    return fmt::format(R"({}{}{}: {{".sv" : "timestamp"}}}})", open, Trim(open) == "{" ? "" : " , ",
                       Json(jsonNodeNameForTimeStamp).Write());
}

} // namespace Utility
