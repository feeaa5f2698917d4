#pragma once

#include <string>
#include <string_view>

namespace ProjectVQ::Data {

/// Names a hero's level record: "3" for the hero 3 in the normal mode, "3_Hard" in another.
struct HeroKey {
    static constexpr const char* kNormalMode = "Normal";

    /// Throws unless the text begins with an id.
    static HeroKey Parse(std::string_view text);
    std::string Text() const;

    bool operator==(const HeroKey&) const = default;

    int id = 0;
    std::string mode = kNormalMode;
};

} // namespace ProjectVQ::Data
