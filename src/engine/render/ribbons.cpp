/*
 * Builds bands, such as beams and trails, out of rows of points and hands them to the draw list. A
 * line takes its points from a list in its node's space, while a trail gathers marks as its node
 * moves and draws a smooth curve through them. Both give each point a share from 0 to 1 and pass
 * the row to the same strip builder, which turns each point into a rung with a width, a colour and
 * a place along the band.
 */
#include "engine/render/ribbons.h"

#include "engine/render/draw/draw_list.h"

namespace engine {
namespace {

/// A longer move in one frame is a jump, which breaks a trail off.
constexpr float kLongestStride = 4;
/// A frame's step of a quick swing is a wide angle, so each is drawn as this many pieces of a curve.
constexpr int kPiecesPerStep = 3;

// The heading may have any length, since the result is normalised. Crossing it with up keeps a
// ground band flat, and crossing it with the way to the eye turns its broad side to the camera.
Vec3 WidthDirection(Facing facing, const RibbonStyle::Point& point, const Vec3& heading, const View& view)
{
    if (facing == Facing::Node) {
        return Normalized(point.up);
    }
    return Normalized(glm::cross(heading, facing == Facing::Ground ? kUp : view.TowardEye(point.position)));
}

/// The Catmull-Rom curve from `b` to `c`.
Vec3 Spline(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, float t)
{
    // At t = 0 this gives `b` and at t = 1 exactly `c`, so neighbouring pieces join without a gap.
    // `a` and `d` only bend the way between.
    return b + 0.5F * t * (c - a + t * (2.0F * a - 5.0F * b + 4.0F * c - d + t * (3.0F * (b - c) + d - a)));
}

} // namespace

ENGINE_REGISTER(LineRenderer);
ENGINE_REGISTER(TrailRenderer);

void RibbonStyle::DrawRibbon(DrawList& list, std::span<const Point> points, const Visual& owner) const
{
    const View& view = list.GetView();
    const float scale = std::abs(owner.GetNode().WorldScale().x);
    const Color tint = owner.GetMaterial().GetSurface().color;
    std::vector<Rung> rungs;
    // Needs at least one point; both callers leave early with fewer than two.
    BoundingSphere bounds{points[points.size() / 2].position};
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point& point = points[i];
        // The heading runs from the point before to the point after. An end point has only one
        // neighbour and stands in for the other itself.
        const Vec3 heading = points[std::min(i + 1, points.size() - 1)].position - points[i == 0 ? 0 : i - 1].position;
        const float metres = width.Evaluate(point.share) * scale;
        rungs.push_back({point.position, WidthDirection(facing, point, heading, view) * metres,
                         Premultiplied(color.At(point.share) * tint, additive), point.share});
        // Adding the width makes the sphere hold the band's edges too, not just its middle line.
        bounds.radius = std::max(bounds.radius, Distance(bounds.centre, point.position) + metres);
    }
    if (view.Sees(bounds)) {
        constexpr float kStampPixels = 64;
        list.BeginTranslucent(bounds.centre, owner.Order());
        list.AddStrip(rungs, list.GetAtlas().Find({}, stamp, kStampPixels));
    }
}

void LineRenderer::Describe(Type<LineRenderer>& type)
{
    type.Extends<Visual>();
    DescribeFor(type);
    type.Field("points", &LineRenderer::m_points);
    type.Field("target", &LineRenderer::m_target);
}

void LineRenderer::Draw(DrawList& list) const
{
    std::vector<Point> points;
    points.reserve(m_points.size() + 1);
    for (const Vec3& point : m_points) {
        points.push_back({GetNode().ToWorld(point), GetNode().Up()});
    }
    // The target's position is in world space already, unlike the listed points.
    if (m_target) {
        points.push_back({m_target->Position(), GetNode().Up()});
    }
    // A single point would make the share below divide by zero.
    if (points.size() < 2) {
        return;
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[i].share = static_cast<float>(i) / static_cast<float>(points.size() - 1);
    }
    DrawRibbon(list, points, *this);
}

void TrailRenderer::Describe(Type<TrailRenderer>& type)
{
    type.Extends<Effect>();
    DescribeFor(type);
    type.Field("life", &TrailRenderer::m_life);
}

void TrailRenderer::OnEnable()
{
    Visual::OnEnable();
    // Without this the band would reach from where the node was when last enabled to where it is
    // now.
    m_marks.clear();
    KeepAdvancing();
}

bool TrailRenderer::Advance(float seconds)
{
    m_clock += seconds;
    const Vec3 position = GetNode().Position();
    // The stride is measured from the newest mark, not from the last frame, so slow movement adds
    // up until it earns a mark. Infinity lets the first mark through.
    const float stride = m_marks.empty() ? INFINITY : Distance(m_marks.front().position, position);
    if (stride > kLongestStride) {
        m_marks.clear();
    }
    if (stride > 0.01F) {
        m_marks.insert(m_marks.begin(), {position, GetNode().Up(), m_clock});
    }
    // The last mark may be past its time: the trail fades out on the way to it.
    while (m_marks.size() > 1 && m_clock - m_marks[m_marks.size() - 2].time >= m_life) {
        // With a life of 0.25, a clock of 1 and marks from 0.9, 0.74 and 0.7, the last goes
        // because the one before it is 0.26 old; then 0.9 is young enough to stop.
        m_marks.pop_back();
    }
    return true;
}

void TrailRenderer::Draw(DrawList& list) const
{
    const int last = Count(m_marks) - 1;
    if (last < 1) {
        return;
    }
    // Clamping repeats the end marks, as the curve needs a neighbour on either side.
    const auto mark = [&](int index) -> const Mark& { return m_marks[std::clamp(index, 0, last)]; };
    std::vector<Point> points;
    // The last round lands on the oldest mark itself: three marks give pieces 0 to 6, and piece 6
    // has i = 2 and t = 0.
    for (int piece = 0; piece <= last * kPiecesPerStep; ++piece) {
        const int i = piece / kPiecesPerStep;
        const float t = static_cast<float>(piece % kPiecesPerStep) / kPiecesPerStep;
        const auto curve = [&](Vec3 Mark::* field) {
            return Spline(mark(i - 1).*field, mark(i).*field, mark(i + 1).*field, mark(i + 2).*field, t);
        };
        const auto age = static_cast<float>(m_clock - std::lerp(mark(i).time, mark(i + 1).time, t));
        // The share follows age, not length, so a trail whose node stands still goes on fading.
        points.push_back({curve(&Mark::position), curve(&Mark::up), Clamp01(age / m_life)});
    }
    DrawRibbon(list, points, *this);
}

} // namespace engine
