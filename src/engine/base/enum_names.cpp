/*
 * Recovers enumerator names from a function signature spelled by the compiler, pairing each with
 * its position in the list.
 */
#include "engine/base/enum_names.h"

#include "engine/base/text.h"

namespace engine {

// The signature ends "[Values = <Game::Kind::first, Game::Kind::second, (Game::Kind)2, 3>]".
std::vector<EnumEntry> detail::ReadEnumerators(std::string_view signature)
{
    signature.remove_suffix(std::string_view(">]").size());
    std::vector<EnumEntry> entries;
    int value = 0;
    for (const std::string& spelling : Split(signature, ',')) {
        // Cuts "Game::Kind::first" to "first" and "(Game::Kind)2" to "2"; a bare number marks a
        // value without a name, which is skipped but still counted.
        std::string name = spelling.substr(spelling.find_last_of(":) <") + 1);
        if (!ParseInt(name)) {
            entries.push_back({value, std::move(name)});
        }
        ++value;
    }
    return entries;
}

} // namespace engine
