/*
 * Keeps a node's position and rectangle in step with its anchors, pivot and size. A change of
 * shape goes through Place, which finds the origin in the parent's rectangle, moves the node,
 * works out the area and, if that changed, places the rectangles below. The offset is checked
 * against the node's actual position, so a move made elsewhere is picked up at the next reading.
 */
#include "engine/ui/rect.h"

#include "engine/ui/layout/layout.h"

namespace engine {

// Content gives only the offset; the other fields are worked out at run time.
void detail::ReadValue(RectPlace& out, const Value& value)
{
    engine::ReadValue(out.offset, value);
}

ENGINE_REGISTER(Rect);

void Rect::Describe(Type<Rect>& type)
{
    type.Field("anchor", &Rect::m_anchors);
    type.Field("pivot", &Rect::m_pivot);
    type.Field("at", &Rect::m_place);
    type.Field("size", &Rect::m_size);
    type.Field("inset", &Rect::m_inset);
}

Rect& Rect::Of(Node& node)
{
    if (const Ref<Rect> rect = node.Find<Rect>()) {
        return *rect;
    }
    return node.Add<Rect>([](Rect& rect) { rect.SetAnchors(Anchors::Fill()); });
}

void Rect::SetSize(Vec2 size)
{
    SetLength(kAcross, size.x);
    SetLength(kUpward, size.y);
}

void Rect::SetLength(int axis, float length)
{
    // Freezes the pivot first, since an unset one depends on the anchors. Stretched from 0 to 1
    // with the middle as pivot, both anchors become 0.5, so the origin stays put.
    if (m_anchors.Stretches(axis)) {
        m_pivot = Spot{Pivot()};
        m_anchors.min[axis] = m_anchors.max[axis] = Lerp(m_anchors.min[axis], m_anchors.max[axis], Pivot()[axis]);
    } else if (m_size[axis] == length) {
        return;
    }
    m_size[axis] = length;
    Reshape();
}

Vec2 Rect::Offset() const
{
    const Vec2 position = GetNode().LocalPosition();
    if (!m_place.origin) {
        return m_place.offset + position;
    }
    // Subtracting only after a move keeps rounding errors from piling up.
    return position == *m_place.origin + m_place.offset ? m_place.offset : position - *m_place.origin;
}

// Place sets the origin before it calls back here, so the two do not recurse without end.
void Rect::SetOffset(Vec2 offset)
{
    if (!m_place.origin) {
        Place();
    }
    m_place.offset = offset;
    const Vec3 position(*m_place.origin + offset, GetNode().LocalPosition().z);
    if (position != GetNode().LocalPosition()) {
        GetNode().SetLocalPosition(position);
    }
}

void Rect::SetAnchors(const Anchors& anchors)
{
    m_anchors = anchors;
    Reshape();
}

Vec2 Rect::Pivot() const
{
    if (m_pivot) {
        return m_pivot->fraction;
    }
    const auto along = [this](int axis) { return m_anchors.Stretches(axis) ? 0.5F : m_anchors.min[axis]; };
    return {along(kAcross), along(kUpward)};
}

void Rect::SetPivot(Vec2 pivot)
{
    m_pivot = Spot{pivot};
    Reshape();
}

void Rect::FillParent()
{
    m_inset = {};
    SetAnchors(Anchors::Fill());
    SetOffset(Vec2(0));
}

void Rect::RequestLayout()
{
    QueueLayout(GetNode());
}

void Rect::Impose(int axis, float start, float length)
{
    m_place.imposed[axis] = length;
    Place();
    Vec2 offset = Offset();
    // The node stands at origin + offset, and its near edge lies at area.min from there. With
    // length 100, pivot 0.5, origin 0 and start 10, the offset is 10 + 50 - 0 = 60, and the
    // rectangle begins at 60 - 50 = 10.
    offset[axis] = start - m_place.area.min[axis] - (*m_place.origin)[axis];
    SetOffset(offset);
}

void Rect::ImposeSize(std::optional<Vec2> size)
{
    m_canvasSize = size;
    if (Place()) {
        RequestLayout();
    }
}

void Rect::OnLoaded()
{
    Place();
}

void Rect::OnWake()
{
    Place();
}

void Rect::OnEnable()
{
    Reshape();
}

void Rect::OnDisable()
{
    if (const Ref<Node> parent = GetNode().Parent()) {
        QueueLayout(*parent);
    }
}

void Rect::OnParentChanged(Keep kept)
{
    if (kept == Keep::WorldPose) {
        m_place.origin = AnchoredArea().At(Pivot()); // The offset then follows from where the node is.
    }
    // These lengths came from the old parent's layout group.
    std::ranges::fill(m_place.imposed, std::nullopt);
    Reshape();
}

/// A plain node between two rectangles only groups: it hands down the rectangle above it.
Area Rect::Frame() const
{
    const Ref<Node> parent = GetNode().Parent();
    const Ref<Rect> above = parent ? parent->FindInParents<Rect>() : nullptr;
    return above ? above->LocalArea() : Area();
}

Area Rect::AnchoredArea() const
{
    const Area frame = Frame().Inset(m_inset);
    return {frame.At(m_anchors.min), frame.At(m_anchors.max)};
}

bool Rect::Place()
{
    const Area anchored = AnchoredArea();
    const Vec2 pivot = Pivot();
    // Read before the origin changes, because Offset() may subtract it. With origin 100, offset 20
    // and the node at 120, a new origin of 150 moves the node to 170; read afterwards, the offset
    // would be -30 and the node would stay at 120.
    const Vec2 offset = Offset();
    const bool isFirst = !m_place.origin;
    m_place.origin = anchored.At(pivot);
    SetOffset(offset);

    Vec2 size;
    for (const int axis : {kAcross, kUpward}) {
        const float own = m_anchors.Stretches(axis) ? anchored.Size()[axis] : m_size[axis];
        // A length from a layout group wins over a stretched or own one.
        size[axis] = std::max(m_place.imposed[axis].value_or(own), 0.0F);
    }
    size = m_canvasSize.value_or(size);
    const Area area{-size * pivot, size * (1.0F - pivot)};
    // Children are placed relative to this node, so a mere move needs no work below. The first
    // placing counts as a change even if the area equals the default.
    if (area == m_place.area && !isFirst) {
        return false;
    }
    m_place.area = area;
    PlaceChildren(GetNode());
    return true;
}

void Rect::Reshape()
{
    Place();
    RequestLayout();
}

void Rect::PlaceChildren(const Node& node)
{
    for (const auto& child : node.ChildList()) {
        const Ref<Rect> rect = child->Find<Rect>();
        if (!rect) {
            PlaceChildren(*child);
        } else if (rect->m_place.origin && rect->Place()) { // One that was never placed may still be loading.
            rect->RequestLayout();
        }
    }
}

} // namespace engine
