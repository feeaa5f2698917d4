#pragma once

#include "engine/scene/node.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Stick;
}

namespace playtest {

/// Walks the hero (the active node tagged "Player") as a player does: with a thumb on the largest stick of the screen,
/// along the navigation mesh, and going by the main camera for what is up and right. It posts input; the caller runs
/// the frames.
class Pilot {
public:
    struct Goal {
        engine::Ref<engine::Node> node;
        float distance = 0; ///< Metres of walking.
    };

    Pilot() = default;
    Pilot(const Pilot&) = delete;
    Pilot& operator=(const Pilot&) = delete;
    ~Pilot() { Rest(); }

    static engine::Ref<engine::Node> FindHero();

    /// The one with the shortest way from the hero; nothing when none can be reached or there is no hero.
    std::optional<Goal> Nearest(const std::vector<engine::Ref<engine::Node>>& nodes);

    /// Tilts the stick for the next frame.
    void Approach(const Goal& goal);
    /// Tilts it the other way, to step back from the goal.
    void Retreat(const Goal& goal);
    /// Lifts the thumb.
    void Rest();

    /// What it did last, or what kept it from it.
    const std::string& Situation() const { return m_situation; }

private:
    void Tilt(engine::Vec2 direction);
    void PressStick();

    engine::Ref<engine::Stick> m_stick;
    std::optional<engine::Vec2> m_pressedAt;
    std::optional<engine::Vec3> m_walkedFrom; ///< Where the hero stood at the last tilt toward a goal.
    int m_stillFrames = 0;                    ///< Tilts in a row after which it stood where it was.
    std::string m_situation;
};

} // namespace playtest
