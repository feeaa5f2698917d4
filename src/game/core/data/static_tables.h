#pragma once

namespace ProjectVQ::Data {

/// Loads the game's 17 tables from content/StaticData. Throws at the first that is missing or malformed.
void LoadStaticTables();

} // namespace ProjectVQ::Data
