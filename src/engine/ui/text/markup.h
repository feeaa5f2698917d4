#pragma once

#include "engine/base/color.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// One character of a text, with what the markup around it asks for.
struct StyledCharacter {
    char32_t code = 0;
    std::optional<Color> color; ///< None: the text's own.
    bool bold = false;
    float scale = 1; ///< Of the text's size.
};

using StyledText = std::vector<StyledCharacter>;

/// Reads `<color=#ffb800>`, `<b>`, `<size=40>` and `<size=80%>` with their closing tags. Tags nest and need not be
/// closed; anything else between angle brackets is ordinary text. `size` is the text's own.
StyledText ParseMarkup(std::string_view text, float size);

/// Every character as it stands, for what a player has typed.
StyledText WithoutMarkup(std::string_view text);

} // namespace engine
