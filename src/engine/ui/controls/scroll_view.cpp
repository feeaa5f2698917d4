/*
 * Scrolls by a travel measured from the content's top left corner, and TravelTo is where each move
 * is clamped and applied. Drags move the content at once and add up in m_dragged, which the late
 * update turns into a velocity. Once the grip is gone, Coast spends that velocity. The same update
 * then reports the position if it has changed.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/pointer/hit_test.h"

namespace engine {
namespace {

constexpr float kUnitsPerNotch = 180;
constexpr float kSpeedKeptPerSecond = 0.08F;
constexpr float kRestingSpeed = 20;
constexpr float kSpeedSmoothing = 0.5F;
constexpr float kLeastMove = 0.01F; ///< Anything less is a rounding error.

/// The way the content moves as the travel grows.
const Vec2 kOnward{-1, 1};

} // namespace

ENGINE_REGISTER(ScrollView);

void ScrollView::Describe(Type<ScrollView>& type)
{
    type.Field("content", &ScrollView::m_content);
    type.Field("horizontal", &ScrollView::m_horizontal);
    type.Field("vertical", &ScrollView::m_vertical);
    type.Field("inertia", &ScrollView::m_inertia);
    type.Action("ScrollToStart", &ScrollView::ScrollToStart);
}

Vec2 ScrollView::Position() const
{
    const Vec2 travel = Travel();
    const Vec2 most = MostTravel();
    // With 400 units to travel, 100 travelled downward gives y = 0.75.
    return {InverseLerp(0, most.x, travel.x), 1 - InverseLerp(0, most.y, travel.y)};
}

void ScrollView::SetPosition(Vec2 position)
{
    UpdateLayout();
    m_velocity = {};
    TravelTo(Vec2(position.x, 1 - position.y) * MostTravel());
}

void ScrollView::OnLoaded()
{
    if (!m_content || m_content->Parent() != &GetNode()) {
        throw Error("a scroll view's content must be one of its children");
    }
}

void ScrollView::OnWake()
{
    Widget::OnWake();
    if (!GetNode().Find<Mask>()) {
        GetNode().Add<Mask>();
    }
    // The hit test lists graphics alone, so without one the gaps between the content's widgets
    // couldn't be dragged.
    if (!GetNode().Find<Graphic>()) {
        GetNode().Add<HitArea>();
    }
    PinContent();
}

/// Held by its start, the content can grow without shifting what is in view.
void ScrollView::PinContent()
{
    const Vec2 start{0, 1};
    Anchors anchors = ContentRect().GetAnchors();
    Vec2 pivot = ContentRect().Pivot();
    for (const int axis : {kAcross, kUpward}) {
        // An axis that doesn't scroll keeps its own anchors, so content can still stretch along
        // it.
        if (Scrolls(axis)) {
            anchors.min[axis] = anchors.max[axis] = pivot[axis] = start[axis];
        }
    }
    ContentRect().SetAnchors(anchors);
    ContentRect().SetPivot(pivot);
}

void ScrollView::OnDisable()
{
    m_grip.reset();
    m_dragged = m_velocity = {};
}

void ScrollView::OnLateUpdate()
{
    UpdateLayout();
    // A drag can end before this runs, so its leftover movement counts even without a grip. While
    // the finger holds still the velocity halves each frame, and a late release doesn't fling.
    // From rest, 10 units in 0.02 seconds give 250 a second.
    if (m_grip || m_dragged != Vec2(0)) {
        m_velocity = glm::mix(m_velocity, std::exchange(m_dragged, {}) / Time::RealDelta(), kSpeedSmoothing);
    } else {
        Coast();
    }
    if (const Vec2 position = Position(); position != m_reported) {
        m_reported = position;
        OnValueChanged.Raise(position);
    }
}

/// At rest this still brings content that has shrunk back into view.
void ScrollView::Coast()
{
    // The power makes the slowing independent of the frame rate: 8% is left after a second, about
    // 28% after half of one.
    m_velocity *= std::pow(kSpeedKeptPerSecond, Time::RealDelta());
    if (!m_inertia || glm::length(m_velocity) < kRestingSpeed) {
        m_velocity = {};
    }
    TravelTo(Travel() + m_velocity * Time::RealDelta());
}

bool ScrollView::WantsDrag(const Pointer& pointer) const
{
    const Vec2 moved = glm::abs(pointer.position - pointer.pressPosition);
    // The drag's main direction decides, with a tie counting as upright, and it must have
    // something to scroll.
    return IsActiveAndEnabled() && GroupsAllowInput() && MostTravel()[moved.x > moved.y ? kAcross : kUpward] > 0;
}

void ScrollView::OnBeginDrag(const Pointer& pointer)
{
    // Starting at the press point keeps the movement made before the drag was recognised.
    m_grip = ScreenToLocal(GetNode(), pointer.pressPosition);
}

void ScrollView::OnDrag(const Pointer& pointer)
{
    const std::optional<Vec2> point = ScreenToLocal(GetNode(), pointer.position);
    if (m_grip && point) {
        const Vec2 step = (*point - *std::exchange(m_grip, point)) * kOnward;
        m_dragged += step;
        TravelTo(Travel() + step);
    }
}

bool ScrollView::OnWheel(Vec2 notches)
{
    // A view that doesn't scroll vertically turns the upright wheel sideways: notches of (0, -1)
    // move it 180 units to the right.
    const Vec2 step = m_vertical ? Vec2(notches.x, -notches.y) : Vec2(notches.x - notches.y, 0);
    if (step * MostTravel() == Vec2(0) || !GroupsAllowInput()) {
        return false;
    }
    m_velocity = {};
    TravelTo(Travel() + step * kUnitsPerNotch);
    return true;
}

Vec2 ScrollView::Travel() const
{
    const Node& content = *m_content;
    const Vec2 start =
        Vec2(content.LocalPosition()) + ContentRect().LocalArea().At({0, 1}) * Vec2(content.LocalScale());
    return (start - GetRect().LocalArea().At({0, 1})) * kOnward;
}

Vec2 ScrollView::MostTravel() const
{
    const Vec2 excess = ContentRect().Size() * Vec2(m_content->LocalScale()) - GetRect().Size();
    // Content 1000 high in a view of 600 can travel 400; content that is smaller can't travel at
    // all.
    return glm::max(excess, Vec2(0)) * Vec2(m_horizontal, m_vertical);
}

void ScrollView::TravelTo(Vec2 travel)
{
    // The last factor keeps an axis that doesn't scroll where it is, as its most travel of 0 would
    // otherwise pull it to the start.
    const Vec2 step = (glm::clamp(travel, Vec2(0), MostTravel()) - Travel()) * Vec2(m_horizontal, m_vertical);
    if (glm::length(step) > kLeastMove) {
        ContentRect().SetOffset(ContentRect().Offset() + step * kOnward);
    }
}

} // namespace engine
