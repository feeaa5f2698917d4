/*
 * Passes the player's steering to the hero as world directions, one call for the keys and one for
 * the stick. Initial takes the hero once, so the hero must exist by then for steering to work.
 */
#include "game/combat/controls/input_controller.h"

#include "engine/input/input.h"
#include "engine/ui/controls/stick.h"
#include "game/combat/characters/hero.h"
#include "game/combat/feedback/camera_controller.h"

using namespace engine;

ENGINE_REGISTER(InputController);

// The rotation keeps the tilt's length, so callers can compare it with a threshold. With the rig
// turned 90 degrees about the vertical, pushing the stick up points along the world's x axis
// instead of z.
Vec3 WorldDirectionOf(const Stick& stick)
{
    return CameraController::instance->GetNode().Rotation() * Vec3(stick.Horizontal(), 0, stick.Vertical());
}

void InputController::Describe(Type<InputController>& type)
{
    type.Action("MouseDown", &InputController::MouseDown);
}

void InputController::Initial()
{
    instance = this;
    m_Controllable = ProjectVQ::Hero::Instance;
    _joystick = GetNode().FindInChildren<Stick>(Search::All);
}

void InputController::MouseDown()
{
    isMouseDown = true;
    isDragging = false;
    hasHeld = false;
    initMousePos = Input::PointerPosition();
    mouseDownTime = static_cast<float>(Time::Now());
    m_Controllable->MouseDown();
}

void InputController::ResetJoyStick() const
{
    _joystick->Release();
}

void InputController::OnUpdate()
{
    if (ignore || !m_Controllable) {
        return;
    }
    const Vec3 keys(Input::Axis("Horizontal"), 0, Input::Axis("Vertical"));
    dir = WorldDirectionOf(*_joystick);
    if (dir == Vec3(0) && keys == Vec3(0)) {
        m_Controllable->MouseUp();
        return;
    }
    m_Controllable->Drag(Normalized(keys));
    m_Controllable->Drag(dir);
}
