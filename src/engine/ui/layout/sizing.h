#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// A widget that takes part in layout, which must run again when it is switched on or off.
class LayoutWidget : public Widget {
private:
    void OnEnable() final { GetRect().RequestLayout(); }
    void OnDisable() final { GetRect().RequestLayout(); }
};

/// What a layout group or size fitter should know about its node beyond its size.
class LayoutElement final : public LayoutWidget {
public:
    static void Describe(Type<LayoutElement>& type);

    /// The group leaves it to its anchors, as for a background or a badge.
    bool IsIgnored() const { return m_ignore; }
    /// Above 0: its share of the room that the others leave in a row or column.
    float Grow() const { return m_grow; }
    float Limit(int axis, float length) const;

private:
    bool m_ignore = false;
    float m_grow = 0;
    Vec2 m_min{};
    Vec2 m_max{}; ///< 0 for no limit.
};

/// Makes its rectangle as wide or as high as its contents: a text, or a layout group's children. Disabled, it leaves
/// the size as it is.
class SizeFitter final : public LayoutWidget {
public:
    static void Describe(Type<SizeFitter>& type);

    bool Fits(int axis) const { return axis == kAcross ? m_width : m_height; }

    void OnLoaded() override;

private:
    bool m_width = false;
    bool m_height = false;
};

/// The node's `T` if it is switched on. Unlike being live, that also holds in a view that is hidden.
template <class T>
T* FindEnabled(const Node& node)
{
    T* component = node.Find<T>().Get();
    return component && component->IsEnabled() ? component : nullptr;
}

/// Whether a rectangle's length comes from its contents: it has a fitter, or no size of its own.
bool FollowsContents(const Rect& rect, int axis);

/// The length that a rectangle asks for. A height depends on the present width.
float WantedLength(const Rect& rect, int axis);

/// A length within the limits of the rectangle's `LayoutElement`, if it has one.
float LimitLength(const Rect& rect, int axis, float length);

} // namespace engine
