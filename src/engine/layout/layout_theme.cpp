/*
 * Holds a theme's lists of templates and the rules by which an entry matches a socket. Loading
 * reads each `Dressing` through its codec, which rejects values that the draw cannot work with.
 * When a floor is dressed, `ListFor` picks the list for a socket, then `Suits` and
 * `ConditionCount` narrow it to the most specific entries.
 */
#include "engine/layout/layout_theme.h"

#include <algorithm>

namespace engine {

ENGINE_REGISTER(LayoutTheme);

void Dressing::Describe(Type<Dressing>& type)
{
    type.Field("prop", &Dressing::prop);
    type.Field("weight", &Dressing::weight);
    type.Field("chance", &Dressing::chance);
    type.Field("spacing", &Dressing::spacing);
    type.Field("sides", &Dressing::sides);
    type.Field("rooms", &Dressing::rooms);
    type.Field("width", &Dressing::width);
    type.Field("offset", &Dressing::offset);
    type.Field("rotation", &Dressing::rotation);
    type.Field("scale", &Dressing::scale);
    type.Field("rule", &Dressing::rule);
}

// A condition left empty or 0 accepts every socket. With sides North and East, a socket on North
// alone suits, one on North and West does not, and one in the open always passes that test.
bool Dressing::Suits(const Socket& socket) const
{
    SideSet allowed = 0;
    for (const Compass side : sides) {
        allowed |= SideBit(side);
    }
    return (sides.empty() || (socket.sides & ~allowed) == 0) &&
           (rooms.empty() || std::ranges::count(rooms, socket.room) > 0) && (width == 0 || width == socket.width);
}

// Counts kinds of condition, not their values: two sides and a width make 2.
int Dressing::ConditionCount() const
{
    return (sides.empty() ? 0 : 1) + (rooms.empty() ? 0 : 1) + (width == 0 ? 0 : 1);
}

void Codec<Dressing>::Read(Dressing& out, const Value& value, Resolver& resolver)
{
    if (value.kind == Value::Kind::Map) {
        TypeOf<Dressing>().Read(&out, value, resolver);
    } else {
        // The short form sets the prop alone and leaves the other fields as they were.
        Codec<Ref<Node>>::Read(out.prop, value, resolver);
    }
    if (out.prop.Id() == 0) {
        value.Fail("this entry needs a prop");
    }
    // The draw compares a random number up to the total weight with the entry's own, so each
    // weight must add something.
    if (out.weight <= 0) {
        value.Fail("weight must be above 0");
    }
    if (out.chance < 0 || out.chance > 1) {
        value.Fail("chance must be from 0 to 1");
    }
}

void LayoutTheme::Describe(Type<LayoutTheme>& type)
{
    type.Field("tileSize", &LayoutTheme::m_tileSize);
    type.Field("floors", &LayoutTheme::m_floors);
    type.Field("walls", &LayoutTheme::m_walls);
    type.Field("corners", &LayoutTheme::m_corners);
    type.Field("pillars", &LayoutTheme::m_pillars);
    type.Field("doorways", &LayoutTheme::m_doorways);
    type.Field("wallProps", &LayoutTheme::m_wallProps);
    type.Field("outside", &LayoutTheme::m_outside);
    type.Field("columns", &LayoutTheme::m_columns);
    type.Field("edgeProps", &LayoutTheme::m_edgeProps);
    type.Field("roomProps", &LayoutTheme::m_roomProps);
    type.Field("clutter", &LayoutTheme::m_clutter);
    type.Field("markers", &LayoutTheme::m_markers);
}

void LayoutTheme::OnLoaded()
{
    // `DressFloor` divides the cell size by this to stretch the props.
    if (m_tileSize <= 0) {
        throw Error("tileSize must be above 0");
    }
}

// The span views the theme's own list, so the theme must outlive it.
std::span<const Dressing> LayoutTheme::ListFor(const Socket& socket) const
{
    switch (socket.kind) {
    case Socket::Kind::Floor:
        return m_floors;
    case Socket::Kind::Wall:
        return m_walls;
    case Socket::Kind::Corner:
        return m_corners;
    case Socket::Kind::Pillar:
        return m_pillars;
    case Socket::Kind::Doorway:
        return m_doorways;
    case Socket::Kind::WallProp:
        return m_wallProps;
    case Socket::Kind::Outside:
        return m_outside;
    case Socket::Kind::Column:
        return m_columns;
    case Socket::Kind::EdgeProp:
        return m_edgeProps;
    case Socket::Kind::RoomProp:
        return m_roomProps;
    case Socket::Kind::Clutter:
        return m_clutter;
    case Socket::Kind::Marker:
        break;
    }
    const auto list = m_markers.find(socket.marker);
    // A marker that the theme does not name gives an empty list, which lets `DressFloor` fall back
    // to an earlier theme.
    return list == m_markers.end() ? std::span<const Dressing>() : list->second;
}

} // namespace engine
