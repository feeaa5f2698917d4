#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace engine {

class Camera;
class DrawList;

/// Outlines that let a developer see what the game cannot show otherwise, such as the reach of a blow. They are drawn
/// by the main camera, over nothing else, only while the switch is on; it is off unless asked for, and while it is off
/// adding a shape costs nothing.
namespace DebugShapes {

bool IsOn();
void SetOn(bool on);

/// A see-through box with its edges, by its middle, its half extents and its turn. It lasts `seconds` of real time,
/// and at least the frame it was added in.
void Box(const Vec3& centre, const Vec3& halfExtents, const Quat& rotation, const Color& color, float seconds = 0);
void Line(const Vec3& from, const Vec3& to, const Color& color, float seconds = 0);

/// How many are waiting to be drawn.
std::size_t Count();

/// For the draw list: adds the shapes that have not run out.
void Draw(DrawList& list, const Camera& camera);

} // namespace DebugShapes
} // namespace engine
