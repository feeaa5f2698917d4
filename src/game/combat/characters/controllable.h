#pragma once

#include "engine/base/math.h"

namespace ProjectVQ {

/// What the movement input and the skills steer.
class IControllable {
public:
    /// Every frame in which nothing steers.
    virtual void MouseUp() = 0;
    virtual void MouseDown() = 0;
    virtual void Tap() = 0;
    /// Directions are in the world and at most 1 long.
    virtual void Drag(const engine::Vec3& freeDir) = 0;
    virtual void Hold() = 0;
    virtual void DraggingDuringSkill(const engine::Vec3& freeDir) = 0;
    /// Metres to the right and upward on the screen.
    virtual void Swipe(const engine::Vec2& dir) = 0;

protected:
    ~IControllable() = default;
};

} // namespace ProjectVQ
