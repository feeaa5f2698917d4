#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

enum class TimeSpanFormat { LargestUnit, ThreeLargestUnit, StopWatch };

/// Checks and filters for what players type, and texts for spans of time.
namespace Utility {

inline constexpr std::chrono::sys_seconds EpochStart{};

bool MailAddressValidation(std::string_view stringToValid);

/// True when the text holds a character that a database key cannot.
bool ValidateDatabasePathWord(std::string_view stringToValid);

/// The characters that are neither letters, digits nor "_".
std::string WeirdSymbolValidation(std::string_view stringToValid);
/// The text without Telugu and N'Ko.
std::string WierdLanguageCharacterFilter(std::string_view string2Filter);
/// Only the printable ASCII characters.
std::string WeirdCharacterStrictFilter(std::string_view string2Filter);
/// Only the ASCII letters and digits.
std::string AlphaNumericStrictFilter(std::string_view string2Filter);

/// The text as the word filter leaves it; a change is logged. `origin` is not used.
std::string CheckSwearList(std::string_view string2check, std::string_view origin = {});

std::string FormatTimeSpan(double seconds, TimeSpanFormat format);
std::string FormatTimeSpanCeil(double seconds, TimeSpanFormat format);
std::string FormatTimeSpanFloor(double seconds, TimeSpanFormat format);

/// The device's time in milliseconds since `EpochStart`.
std::int64_t GetLocalNowTimestamp();

/// The JSON object with one more member, which the database fills with its time.
std::string JsonInsertServerTimestamp(std::string_view jsonNodeNameForTimeStamp, std::string_view jsonToInsert);

} // namespace Utility
