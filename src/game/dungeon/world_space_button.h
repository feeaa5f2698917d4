#pragma once

#include "game/core/ui/track_character_ui_base.h"

namespace engine {
class Button;
}

namespace ProjectVQ {

/// A button on the screen that stays over something in the world.
class WorldSpaceButton : public Pellorin::GameCore::UI::TrackCharacterUIBase {
public:
    static void Describe(engine::Type<WorldSpaceButton>& type);

    virtual void SetFollow(engine::Node& go, const engine::Vec3& adjust);

    engine::Ref<engine::Button> button;
};

} // namespace ProjectVQ
