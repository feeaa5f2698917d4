#pragma once

#include "engine/base/math.h"

/// The surface that the game is shown on, or would be without a window. Screen points are pixels from the bottom left.
namespace engine::Screen {

/// 444 x 960 until the window says otherwise.
Vec2 Size();
void SetSize(Vec2 pixels);

/// The most pictures a second that are drawn; 0, at first, draws every frame. The frames themselves keep their pace.
int TargetFrameRate();
void SetTargetFrameRate(int rate);

} // namespace engine::Screen
