/*
 * Describes a gradient's two colours and its direction by name, and lets code replace both colours
 * in one call.
 */
#include "engine/ui/graphics/gradient.h"

namespace engine {

ENGINE_REGISTER(Gradient);

void Gradient::Describe(Type<Gradient>& type)
{
    type.Field("from", &Gradient::m_from);
    type.Field("to", &Gradient::m_to);
    type.Field("horizontal", &Gradient::m_horizontal);
}

void Gradient::SetColors(const Color& from, const Color& to)
{
    m_from = from;
    m_to = to;
}

} // namespace engine
