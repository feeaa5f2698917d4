#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class JsonFields;
class Sprite;
} // namespace engine

namespace Pellorin::GameCore::Data {

/// A row of a table. Its `MapJson` lists the columns.
struct IGameData {
    int ID = 0;
};

} // namespace Pellorin::GameCore::Data

namespace ProjectVQ::Data {

using Pellorin::GameCore::Data::IGameData;

/// A row that is drawn by weight.
struct IRollableItem {
    int RequireItemLevel = 0; ///< It takes part in rolls of at least this item level.
    int RollChanceWeight = 0;
};

// Lists inside a cell have ";" between their entries.

/// Every entry must be an integer, or it throws. An empty cell has none.
std::vector<int> StrictIntegers(std::string_view cell);
/// Skips the entries that are not integers.
std::vector<int> LenientIntegers(std::string_view cell);
std::vector<std::string> NonEmptyTexts(std::string_view cell);

/// Maps a column that holds a strict list, so that a wrong entry is found when the table loads.
void MapStrictList(engine::JsonFields& fields, std::string_view column, std::string& cell);

} // namespace ProjectVQ::Data
