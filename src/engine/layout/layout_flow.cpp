/*
 * Registers the flow asset, whose type description extends that of `Flow`.
 */
#include "engine/layout/layout_flow.h"

namespace engine {

ENGINE_REGISTER(LayoutFlow);

void LayoutFlow::Describe(Type<LayoutFlow>& type)
{
    type.Extends<Flow>();
}

} // namespace engine
