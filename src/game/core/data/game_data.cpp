/*
 * Parses cells that hold lists. `LenientIntegers` does the reading, and the strict functions
 * compare its count with the number of entries to learn whether it skipped one. A strict column is
 * thus checked as it is mapped and again when it is parsed.
 */
#include "game/core/data/game_data.h"

#include "engine/base/json.h"
#include "engine/base/text.h"

namespace ProjectVQ::Data {
namespace {

constexpr char kSeparator = ';';

bool IsStrictList(std::string_view cell)
{
    // "3;x;5" gives two numbers for three entries and fails. An empty cell passes at once as a
    // list without entries.
    return cell.empty() || LenientIntegers(cell).size() == engine::Split(cell, kSeparator).size();
}

} // namespace

std::vector<int> StrictIntegers(std::string_view cell)
{
    if (!IsStrictList(cell)) {
        throw engine::Error("\"{}\" is not a list of integers", cell);
    }
    return LenientIntegers(cell);
}

std::vector<int> LenientIntegers(std::string_view cell)
{
    std::vector<int> numbers;
    for (const std::string& entry : engine::Split(cell, kSeparator)) {
        if (const std::optional<int> number = engine::ParseInt(entry)) {
            numbers.push_back(*number);
        }
    }
    return numbers;
}

std::vector<std::string> NonEmptyTexts(std::string_view cell)
{
    std::vector<std::string> entries = engine::Split(cell, kSeparator);
    std::erase(entries, "");
    return entries;
}

void MapStrictList(engine::JsonFields& fields, std::string_view column, std::string& cell)
{
    fields(column, cell);
    if (!IsStrictList(cell)) {
        throw engine::JsonError("{}: \"{}\" is not a list of integers", column, cell);
    }
}

} // namespace ProjectVQ::Data
