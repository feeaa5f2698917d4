#pragma once

#include "engine/scene/node.h"

#include <string>
#include <vector>

namespace engine {
class Text;
}

/// What a player could see, worked out without drawing.
namespace playtest {

/// A widget shows when something of it is drawn on the screen, covered or not. Any other object shows while active.
bool Shows(const engine::Node& node);

/// Back to front.
std::vector<engine::Ref<engine::Text>> VisibleTexts();

/// Why a press cannot reach an active node.
std::string ExplainUnreachable(const engine::Node& node);

/// The controls, texts and tagged objects, one a line.
std::string DescribeVisible();

} // namespace playtest
