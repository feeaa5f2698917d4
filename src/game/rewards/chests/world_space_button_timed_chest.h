#pragma once

#include "game/dungeon/world_space_button.h"

namespace engine {
class Text;
}

class TimedChest;

/// Floats over a town chest, with a face for each of locked, unlocking and ready.
class WorldSpaceButton_TimedChest : public ProjectVQ::WorldSpaceButton {
public:
    static void Describe(engine::Type<WorldSpaceButton_TimedChest>& type);

    /// A click on its button, if it has one, goes to the chest on `go`.
    void SetFollow(engine::Node& go, const engine::Vec3& adjust) override;

    void SetToTapToOpenView() const { ShowOnly(tapToOpenView); }
    void SetToOpeningView() const { ShowOnly(openingView); }
    void SetToReadyToOpenView() const { ShowOnly(readyToOpen); }

    engine::Ref<TimedChest> m_TimedChest;
    float openRemainingTime = 0; ///< Seconds; the chest keeps its own count.
    engine::Ref<engine::Text> remainingTimeText;

private:
    void ShowOnly(const engine::Ref<engine::Node>& shown) const;

    engine::Ref<engine::Node> tapToOpenView;
    engine::Ref<engine::Node> openingView;
    engine::Ref<engine::Node> readyToOpen;
};
