#pragma once

namespace engine {
class Animator;
}

namespace ProjectVQ::NormalizeEvent {

/// Marks where an animator stands with a see-through red cube a metre across, for a developer who has switched the
/// engine's debug shapes on. Otherwise it draws nothing.
class DrawBox {
public:
    static void Draw(const engine::Animator& animator);
};

} // namespace ProjectVQ::NormalizeEvent
