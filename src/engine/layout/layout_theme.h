#pragma once

#include "engine/layout/plan/floor_plan.h"
#include "engine/layout/transform_rule.h"
#include "engine/scene/node.h"

#include <map>
#include <memory>
#include <span>
#include <vector>

namespace engine {

/// One template that a theme may put on a socket. Content writes its fields, or just the `!template`.
struct Dressing {
    static void Describe(Type<Dressing>& type);

    bool Suits(const Socket& socket) const;
    /// Of the entries that suit a socket, only those with the most conditions are drawn from.
    int ConditionCount() const;

    Ref<Node> prop;
    float weight = 1;
    float chance = 1;  ///< That the socket is dressed at all, once this entry is drawn.
    float spacing = 0; ///< Least metres from earlier copies of the same prop.

    std::vector<Compass> sides; ///< Suits a socket that stands on no other side of the floor.
    std::vector<RoomRole> rooms;
    int width = 0; ///< Suits doorways of this many cells.

    Vec3 offset; ///< Along the socket's own axes.
    Quat rotation;
    Vec3 scale{1};
    std::shared_ptr<TransformRule> rule;
};

template <>
struct Codec<Dressing> {
    static void Read(Dressing& out, const Value& value, Resolver& resolver);
    static void Copy(Dressing& to, const Dressing& from, const Twins& /*twins*/) { to = from; }
};

/// The look of a floor: which templates stand on each kind of socket.
class LayoutTheme final : public Asset {
public:
    static void Describe(Type<LayoutTheme>& type);

    void OnLoaded() override;

    /// Empty when the theme leaves such sockets alone.
    std::span<const Dressing> ListFor(const Socket& socket) const;

    /// The cell size in metres for which the templates were made.
    float TileSize() const { return m_tileSize; }

private:
    using List = std::vector<Dressing>;

    float m_tileSize = 2;
    List m_floors;
    List m_walls;
    List m_corners;
    List m_pillars;
    List m_doorways;
    List m_wallProps;
    List m_outside;
    List m_columns;
    List m_edgeProps;
    List m_roomProps;
    List m_clutter;
    std::map<std::string, List> m_markers;
};

} // namespace engine
