#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Lists that are stored as one text, such as "8,9,10".
namespace DBModifier::CommaList {

using Entries = std::vector<std::string>;

/// Every entry, so "" has one.
Entries Split(std::string_view text);
Entries NonEmpty(std::string_view text);
/// Skips empty entries, and throws at any other that is no integer.
std::vector<int> Integers(std::string_view text);

/// Every entry, empty ones included.
std::string Join(const Entries& entries);
std::string Join(std::span<const int> numbers);

bool Has(std::string_view text, std::string_view entry);
/// With one more entry at its end and without the empty ones.
std::string With(std::string_view text, int entry);
/// Without the first such entry and without the empty ones, but a comma at the end stays.
std::string Without(std::string_view text, int entry);

} // namespace DBModifier::CommaList
