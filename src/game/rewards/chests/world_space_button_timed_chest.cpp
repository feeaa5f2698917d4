/*
 * Ties the floating button to the chest on the node it follows and switches between three faces.
 * The header's setters all end in `ShowOnly`, while clicks go the other way, to that chest's
 * `ButtonPress`.
 */
#include "game/rewards/chests/world_space_button_timed_chest.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "game/rewards/chests/timed_chest.h"

ENGINE_REGISTER(WorldSpaceButton_TimedChest);

using namespace engine;

void WorldSpaceButton_TimedChest::Describe(Type<WorldSpaceButton_TimedChest>& type)
{
    type.Extends<WorldSpaceButton>();
    type.Field("remainingTimeText", &WorldSpaceButton_TimedChest::remainingTimeText);
    type.Field("tapToOpenView", &WorldSpaceButton_TimedChest::tapToOpenView);
    type.Field("openingView", &WorldSpaceButton_TimedChest::openingView);
    type.Field("readyToOpen", &WorldSpaceButton_TimedChest::readyToOpen);
}

void WorldSpaceButton_TimedChest::SetFollow(Node& go, const Vec3& adjust)
{
    WorldSpaceButton::SetFollow(go, adjust);
    m_TimedChest = go.Find<TimedChest>();
    if (button && m_TimedChest) {
        button->OnClick.Add(*m_TimedChest, &TimedChest::ButtonPress);
    }
}

void WorldSpaceButton_TimedChest::ShowOnly(const Ref<Node>& shown) const
{
    // One pass both shows the chosen face and hides the other two, so a switch works from
    // whichever face was up.
    for (const Ref<Node>& face : {tapToOpenView, openingView, readyToOpen}) {
        face->SetActive(face == shown);
    }
}
