/*
 * Ties screen buttons to nodes in the world: SetFollow stores the node and the offset in members
 * inherited from the tracking base. The chest variant also connects the click to the chest on the
 * followed node.
 */
#include "game/dungeon/world_space_button.h"

#include "engine/ui/controls/button.h"
#include "game/rewards/chests/chest_controller.h"

ENGINE_REGISTER(ProjectVQ::WorldSpaceButton);
ENGINE_REGISTER(ProjectVQ::WorldSpaceButton_ExitPoint);
ENGINE_REGISTER(ProjectVQ::WorldSpaceButton_KeyChest);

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

void WorldSpaceButton_ExitPoint::Describe(engine::Type<WorldSpaceButton_ExitPoint>& type)
{
    type.Extends<WorldSpaceButton>();
}

void WorldSpaceButton_KeyChest::Describe(engine::Type<WorldSpaceButton_KeyChest>& type)
{
    type.Extends<WorldSpaceButton>();
}

void WorldSpaceButton_KeyChest::SetFollow(engine::Node& go, const engine::Vec3& adjust)
{
    WorldSpaceButton::SetFollow(go, adjust);
    // The chest is looked up once, when following begins, but checked at each click, so a node
    // without a chest makes the click do nothing.
    button->OnClick.Add(*this, [chest = go.Find<ChestController>()] {
        if (chest) {
            chest->ButtonPress();
        }
    });
}

} // namespace ProjectVQ
