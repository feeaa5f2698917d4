/*
 * Works out how long a rectangle wants to be on one axis. WantedLength takes either the
 * rectangle's own size or, when FollowsContents says so, the length of its contents, and passes it
 * through LimitLength. Heights are measured at the rectangle's present width, so widths have to be
 * settled before heights are asked for.
 */
#include "engine/ui/layout/sizing.h"

#include "engine/ui/layout/groups.h"
#include "engine/ui/layout/layout.h"

namespace engine {
namespace {

// An enabled group decides alone; otherwise the largest preferred size among the enabled
// components counts, and 0 if there is none.
float ContentLength(const Rect& rect, int axis)
{
    if (const auto* group = FindEnabled<LayoutGroup>(rect.GetNode())) {
        return group->NeededLength(axis);
    }
    float length = 0;
    for (const auto& component : rect.GetNode().ComponentList()) {
        const auto* source = dynamic_cast<const PreferredSize*>(component.get());
        if (source && component->IsEnabled()) {
            length =
                std::max(length, axis == kAcross ? source->PreferredWidth() : source->PreferredHeight(rect.Size().x));
        }
    }
    return length;
}

} // namespace

ENGINE_REGISTER(LayoutElement);
ENGINE_REGISTER(SizeFitter);

void LayoutElement::Describe(Type<LayoutElement>& type)
{
    type.Field("ignore", &LayoutElement::m_ignore);
    type.Field("grow", &LayoutElement::m_grow);
    type.Field("min", &LayoutElement::m_min);
    type.Field("max", &LayoutElement::m_max);
}

// The minimum is applied last and so wins over a smaller maximum: with min 50 and max 30, a length
// of 40 becomes 50.
float LayoutElement::Limit(int axis, float length) const
{
    return std::max(m_max[axis] > 0 ? std::min(length, m_max[axis]) : length, m_min[axis]);
}

void SizeFitter::Describe(Type<SizeFitter>& type)
{
    type.Field("width", &SizeFitter::m_width);
    type.Field("height", &SizeFitter::m_height);
}

void SizeFitter::OnLoaded()
{
    if (!m_width && !m_height) {
        throw Error("a size fitter needs width: true, height: true or both");
    }
}

bool FollowsContents(const Rect& rect, int axis)
{
    const auto* fitter = FindEnabled<SizeFitter>(rect.GetNode());
    return rect.OwnSize()[axis] <= 0 || (fitter && fitter->Fits(axis));
}

float WantedLength(const Rect& rect, int axis)
{
    return LimitLength(rect, axis, FollowsContents(rect, axis) ? ContentLength(rect, axis) : rect.OwnSize()[axis]);
}

float LimitLength(const Rect& rect, int axis, float length)
{
    const auto* element = FindEnabled<LayoutElement>(rect.GetNode());
    return element ? element->Limit(axis, length) : length;
}

} // namespace engine
