#pragma once

#include "engine/base/math.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Node;

/// A value of some component that clips can drive, as up to four numbers. Both functions must bear the component's
/// removal.
struct AnimatedProperty {
    /// Answers nothing when the node has no such property.
    using Finder = std::optional<AnimatedProperty> (*)(Node& node, const std::string& name);

    /// Lets tracks use a name; "_*" stands for all that begin with "_". Several finders may share a name: the first
    /// that answers for a node serves it.
    static bool Register(std::string name, Finder finder);

    static bool IsRegistered(std::string_view name);
    static std::optional<AnimatedProperty> Find(Node& node, const std::string& name);

    std::function<Vec4()> read;
    std::function<void(const Vec4&)> write;
};

} // namespace engine
