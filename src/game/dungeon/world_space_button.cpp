#include "game/dungeon/world_space_button.h"

#include "engine/ui/controls/button.h"

ENGINE_REGISTER(ProjectVQ::WorldSpaceButton);

namespace ProjectVQ {

void WorldSpaceButton::Describe(engine::Type<WorldSpaceButton>& type)
{
    type.Extends<TrackCharacterUIBase>();
    type.Field("button", &WorldSpaceButton::button);
}

void WorldSpaceButton::SetFollow(engine::Node& go, const engine::Vec3& adjust)
{
    target = go;
    offset = adjust;
}

} // namespace ProjectVQ
