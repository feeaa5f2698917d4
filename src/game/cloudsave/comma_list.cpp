/*
 * Turns comma lists into entries and back, and edits them by splitting the text, changing the
 * entries and joining them again.
 */
#include "game/cloudsave/comma_list.h"

#include "engine/base/text.h"
#include "game/cloudsave/record_access.h"

#include <algorithm>

namespace DBModifier::CommaList {

Entries Split(std::string_view text)
{
    return engine::Split(text, ',');
}

Entries NonEmpty(std::string_view text)
{
    Entries entries = Split(text);
    std::erase(entries, "");
    return entries;
}

std::vector<int> Integers(std::string_view text)
{
    std::vector<int> numbers;
    std::ranges::transform(NonEmpty(text), std::back_inserter(numbers), NumberIn<int>);
    return numbers;
}

std::string Join(const Entries& entries)
{
    return engine::Join(entries, ",");
}

std::string Join(std::span<const int> numbers)
{
    Entries entries;
    for (const int number : numbers) {
        entries.push_back(std::to_string(number));
    }
    return Join(entries);
}

bool Has(std::string_view text, std::string_view entry)
{
    // Compares whole entries, so "1" is not found in "10,11".
    const Entries entries = Split(text);
    return std::ranges::find(entries, entry) != entries.end();
}

std::string With(std::string_view text, int entry)
{
    Entries entries = NonEmpty(text);
    entries.push_back(std::to_string(entry));
    return Join(entries);
}

std::string Without(std::string_view text, int entry)
{
    Entries entries = Split(text);
    if (const auto found = std::ranges::find(entries, std::to_string(entry)); found != entries.end()) {
        entries.erase(found);
    }
    // The last entry is spared even when empty, which keeps a comma at the end: "8,,9," without 9
    // becomes 8 and two empty entries, then "8,". The check is needed because "9" without 9 leaves
    // no last entry to step back to.
    if (!entries.empty()) {
        const auto last = std::prev(entries.end());
        entries.erase(std::remove(entries.begin(), last, ""), last);
    }
    return Join(entries);
}

} // namespace DBModifier::CommaList
