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

    /// Follows `go`, `adjust` metres away from it.
    virtual void SetFollow(engine::Node& go, const engine::Vec3& adjust);

    engine::Ref<engine::Button> button;
};

/// The button over a portal.
class WorldSpaceButton_ExitPoint : public WorldSpaceButton {
public:
    static void Describe(engine::Type<WorldSpaceButton_ExitPoint>& type);
};

/// The button over a chest, which opens the chest it follows.
class WorldSpaceButton_KeyChest : public WorldSpaceButton {
public:
    static void Describe(engine::Type<WorldSpaceButton_KeyChest>& type);

    void SetFollow(engine::Node& go, const engine::Vec3& adjust) override;
};

} // namespace ProjectVQ
