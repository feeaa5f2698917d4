#pragma once

#include "engine/scene/component.h"
#include "engine/ui/area.h"

#include <optional>

namespace engine {

namespace detail {

/// Where a `Rect` stands now. It is one field, so that a copy of a live node stands as its original does.
struct RectPlace {
    Vec2 offset{};
    std::optional<Vec2> origin; ///< The point of the parent that `offset` counts from; none until first placed.
    Area area;
    std::optional<float> imposed[2]; ///< Width and height, where a layout group decides them.
};

void ReadValue(RectPlace& out, const Value& value);

} // namespace detail

/// A rectangle that holds on to its parent's. Its node sits at its pivot: the rectangle moves the node when the parent
/// changes size, and follows when something else moves the node. Lengths are canvas units, with y up.
class Rect final : public Component {
public:
    static void Describe(Type<Rect>& type);

    /// The node's rectangle. A node without one gets one that fills its parent.
    static Rect& Of(Node& node);

    /// In the node's own space.
    const Area& LocalArea() const { return m_place.area; }
    Vec2 Size() const { return m_place.area.Size(); }
    /// The size that content or code gave it; 0 leaves a length to its contents when it is in a layout group.
    Vec2 OwnSize() const { return m_size; }

    /// Each ends any stretching in that direction. The pivot stays in place.
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetLength(kAcross, width); }
    void SetHeight(float height) { SetLength(kUpward, height); }
    void SetLength(int axis, float length);

    /// From the anchor to the pivot; `at` in content.
    Vec2 Offset() const;
    void SetOffset(Vec2 offset);

    const Anchors& GetAnchors() const { return m_anchors; }
    void SetAnchors(const Anchors& anchors);
    /// Unless one is set, the anchor's own spot, and the middle where the rectangle stretches.
    Vec2 Pivot() const;
    void SetPivot(Vec2 pivot);

    /// Makes it cover its parent exactly.
    void FillParent();

    /// Says that its contents now want another size. The groups and fitters concerned run before the next picture.
    void RequestLayout();

    /// For layout groups: puts it at `start` in its parent's space, with that length.
    void Impose(int axis, float start, float length);
    /// For a canvas: gives it a size, or its own again.
    void ImposeSize(std::optional<Vec2> size);

    void OnLoaded() override;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged(Keep kept) override;
    void OnChildMoved() override { RequestLayout(); }

    Area Frame() const;
    Area AnchoredArea() const;
    /// Brings the node and the rectangles below in line with the fields. Answers whether the area changed.
    bool Place();
    void Reshape();
    static void PlaceChildren(const Node& node);

    Anchors m_anchors;
    std::optional<Spot> m_pivot;
    Vec2 m_size{};
    Edges m_inset; ///< Shrinks the parent's rectangle before the anchors apply.
    detail::RectPlace m_place;
    std::optional<Vec2> m_canvasSize;
};

} // namespace engine
