/*
 * Adds a translucent box to the debug shapes at an animator's position.
 */
#include "game/combat/effects/states/draw_box.h"

#include "engine/animation/animator.h"
#include "engine/render/debug_shapes.h"

namespace ProjectVQ::NormalizeEvent {
namespace {

constexpr engine::Color kHalfRed{1, 0, 0, 0.5F};
constexpr float kHalfSide = 0.5F; ///< Metres.

} // namespace

void DrawBox::Draw(const engine::Animator& animator)
{
    // The identity rotation keeps the box square to the world, however the animator is turned.
    engine::DebugShapes::Box(animator.GetNode().Position(), engine::Vec3(kHalfSide), engine::Quat(1, 0, 0, 0),
                             kHalfRed);
}

} // namespace ProjectVQ::NormalizeEvent
