#include "engine/render/debug_shapes.h"

#include "engine/base/slot.h"
#include "engine/base/time.h"
#include "engine/camera/camera.h"
#include "engine/render/draw/draw_list.h"

#include <array>
#include <vector>

namespace engine::DebugShapes {
namespace {

/// Wide enough to see from the game's camera, thin enough not to hide what it outlines.
constexpr float kLineWidth = 0.03F;
/// Above the game's own see-through things, so that an outline is never buried in a spell.
constexpr int kOrder = 1000;

/// A flat piece of a shape: a face, or an edge whose width is chosen when it is drawn.
struct Piece {
    Quad quad;
    bool facesEye = false; ///< A line, whose width turns toward the eye.
    Color color;
    double until = 0;
    std::int64_t frame = 0;
};

struct State {
    bool on = false;
    std::vector<Piece> pieces;
};

Slot<State> shapes;

bool HasRunOut(const Piece& piece)
{
    return Time::RealNow() > piece.until && Time::Frame() > piece.frame;
}

void Forget()
{
    std::erase_if(shapes->pieces, HasRunOut);
}

void Add(const Quad& quad, bool facesEye, const Color& color, float seconds)
{
    shapes->pieces.push_back({quad, facesEye, color, Time::RealNow() + seconds, Time::Frame()});
}

void AddLine(const Vec3& from, const Vec3& to, const Color& color, float seconds)
{
    Add({(from + to) / 2.0F, to - from, {}}, true, color, seconds);
}

} // namespace

bool IsOn()
{
    return shapes->on;
}

void SetOn(bool on)
{
    shapes->on = on;
    if (!on) {
        shapes->pieces.clear();
    }
}

void Box(const Vec3& centre, const Vec3& halfExtents, const Quat& rotation, const Color& color, float seconds)
{
    if (!IsOn()) {
        return;
    }
    Forget();
    const std::array<Vec3, 3> axes{rotation * Vec3(halfExtents.x, 0, 0), rotation * Vec3(0, halfExtents.y, 0),
                                   rotation * Vec3(0, 0, halfExtents.z)};
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3& out = axes[axis];
        const Vec3& across = axes[(axis + 1) % 3];
        const Vec3& upward = axes[(axis + 2) % 3];
        for (const float side : {-1.0F, 1.0F}) {
            Add({centre + out * side, across * 2.0F, upward * 2.0F}, false, color, seconds);
            // The four edges that run along `out`.
            for (const float a : {-1.0F, 1.0F}) {
                const Vec3 offset = across * side + upward * a;
                AddLine(centre + offset - out, centre + offset + out, color.WithAlpha(1), seconds);
            }
        }
    }
}

void Line(const Vec3& from, const Vec3& to, const Color& color, float seconds)
{
    if (IsOn()) {
        Forget();
        AddLine(from, to, color, seconds);
    }
}

std::size_t Count()
{
    return shapes->pieces.size();
}

void Draw(DrawList& list, const Camera& camera)
{
    if (!IsOn() || &camera != Camera::Main().Get()) {
        return;
    }
    Forget();
    const View& view = list.GetView();
    const Vec2 white = list.GetAtlas().White();
    for (const Piece& piece : shapes->pieces) {
        Quad quad = piece.quad;
        if (piece.facesEye) {
            quad.upward = Normalized(glm::cross(quad.across, view.TowardEye(quad.centre))) * kLineWidth;
        }
        list.BeginTranslucent(quad.centre, kOrder);
        list.AddQuad(quad, {white, white}, Premultiplied(piece.color, false));
    }
}

} // namespace engine::DebugShapes
