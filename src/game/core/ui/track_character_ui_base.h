#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
class Rect;
} // namespace engine

namespace Pellorin::GameCore::UI {

/// A widget that stays over something in the world. It must be a child of its frame, or of something centred in it.
class TrackCharacterUIBase : public engine::Component {
public:
    /// The frame of all that have none of their own. Nothing is placed until start-up has set it.
    static inline engine::Ref<engine::Rect> UIMainCanvas;

    static void Describe(engine::Type<TrackCharacterUIBase>& type);

    /// Places it now rather than in the next physics step. Without a target it stays where it is.
    void ForceUpdate();

    engine::Ref<engine::Node> target;
    engine::Vec3 offset{}; ///< Metres, added to the target's position.

protected:
    void OnPhysicsStep() override { ForceUpdate(); }

    engine::Ref<engine::Rect> m_targetRoot; ///< A frame of its own.
    engine::Ref<engine::Camera> m_main;     ///< Sees the target; none: the main camera.
};

} // namespace Pellorin::GameCore::UI
