#pragma once

#include "game/core/framework.h"

namespace engine {
class Stick;
}

namespace ProjectVQ {
class IControllable;
}

/// Steers the hero by the on-screen stick and the keys. While both rest it says so every frame, and the hero attacks.
class InputController : public UIRoot {
public:
    static inline engine::Ref<InputController> instance;

    static void Describe(engine::Type<InputController>& type);

    void Initial() override;

    void MouseDown();
    /// Lets go of the stick as if the finger had been lifted.
    void ResetJoyStick() const;

    engine::Ref<ProjectVQ::IControllable> m_Controllable;
    engine::Vec3 dir;    ///< The stick's direction in the world.
    bool ignore = false; ///< A skill steers the hero meanwhile.

    // The last press.
    engine::Vec2 initMousePos;
    float mouseDownTime = 0;
    bool isMouseDown = false;
    bool isDragging = false;
    bool hasHeld = false;

    // For telling a swipe, a drag and a hold apart, which the hero's steering does not do.
    engine::Vec3 swipeVector;
    float swipeTimeWindow = 0.5F; ///< Seconds.
    float swipeMagnitudeThreshold = 0;
    float draggingTreshold = 50; ///< Pixels.
    engine::Ref<engine::Node> skillIndicator;

private:
    void OnUpdate() override;

    engine::Ref<engine::Stick> _joystick;
};

/// The direction in the world that a stick means to the player, who sees the ground through the camera rig.
engine::Vec3 WorldDirectionOf(const engine::Stick& stick);
