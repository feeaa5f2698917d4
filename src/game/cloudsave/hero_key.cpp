/*
 * Converts a hero's key between its text and its two parts, split at the underscore.
 */
#include "game/cloudsave/hero_key.h"

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace ProjectVQ::Data {

HeroKey HeroKey::Parse(std::string_view text)
{
    const std::vector<std::string> parts = engine::Split(text, '_');
    const std::optional<int> heroID = engine::ParseInt(parts[0]);
    if (!heroID) {
        throw engine::Error("\"{}\" is not the key of a hero", text);
    }
    return {*heroID, parts.size() > 1 ? parts[1] : kNormalMode};
}

std::string HeroKey::Text() const
{
    // The normal mode is left out, so "3_Normal" is parsed and written back as "3".
    return mode == kNormalMode ? std::to_string(id) : fmt::format("{}_{}", id, mode);
}

} // namespace ProjectVQ::Data
