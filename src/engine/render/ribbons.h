#pragma once

#include "engine/render/color_ramp.h"
#include "engine/render/effect.h"
#include "engine/render/facing.h"
#include "engine/render/stamp.h"
#include "engine/tween/curve.h"

namespace engine {

/// How a band through a row of points looks. Its curve and colours run from the first point, 0, to the last, 1.
struct RibbonStyle {
    struct Point {
        Vec3 position;
        Vec3 up;         ///< The direction of the width, for `Facing::Node`.
        float share = 0; ///< How far along it lies.
    };

    template <class Owner>
    static void DescribeFor(Type<Owner>& type)
    {
        type.Field("width", &RibbonStyle::width);
        type.Field("color", &RibbonStyle::color);
        type.Field("stamp", &RibbonStyle::stamp);
        type.Field("facing", &RibbonStyle::facing);
        type.Field("additive", &RibbonStyle::additive);
    }

    void DrawRibbon(DrawList& list, std::span<const Point> points, const Visual& owner) const;

    Curve width{0.2F}; ///< Metres, before the node's scale.
    ColorRamp color;
    Stamp stamp = Stamp::Beam;
    Facing facing = Facing::Camera;
    bool additive = false;
};

/// A band through points given in its node's space: a beam, a bolt, a chain.
class LineRenderer : public Visual, public RibbonStyle {
public:
    static void Describe(Type<LineRenderer>& type);

    void SetPoints(std::vector<Vec3> points) { m_points = std::move(points); }

    void Draw(DrawList& list) const override;

private:
    std::vector<Vec3> m_points;
    Ref<Node> m_target; ///< When set, the line goes on to this node.
};

/// A band along the way that its node has lately come. With `Facing::Node` it is the sweep of a blade along Y.
class TrailRenderer : public Effect, public RibbonStyle {
public:
    static void Describe(Type<TrailRenderer>& type);

    void Draw(DrawList& list) const override;

private:
    struct Mark {
        Vec3 position;
        Vec3 up;
        double time = 0;
    };

    void OnEnable() override;
    bool Advance(float seconds) override;

    float m_life = 0.25F;      ///< Seconds.
    std::vector<Mark> m_marks; ///< The newest first.
    double m_clock = 0;
};

} // namespace engine
