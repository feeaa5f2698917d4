#pragma once

#include "engine/scene/component.h"

class DungeonTrigger;

namespace engine {
class Image;
class ParticleSystem;
class Text;
} // namespace engine

namespace ProjectVQ {
class Enemy;
}

/// The hub between runs: its places, its labels and those who live there.
class Town : public engine::Component {
public:
    static void Describe(engine::Type<Town>& type);

    /// The town that stands; none in a run or the tutorial.
    static engine::Ref<Town> Current();

    /// Names the zone that this many cleared levels lead to.
    void SetZone(int dungeonTime);
    void InitCharacter();
    /// Celebrates the start of a season.
    void JoinSeason();

    engine::Ref<DungeonTrigger> anotherDungeonTrigger;
    engine::Ref<engine::Text> zoneName;
    std::vector<engine::Ref<engine::Node>> treasurePos; ///< Where the timed chests stand.
    std::vector<engine::Ref<ProjectVQ::Enemy>> characters;
    engine::Ref<engine::Image> bossFillDone;
    engine::Ref<engine::Image> bossFill;
    engine::Ref<engine::Node> initPoint;            ///< Where the hero arrives.
    engine::Ref<engine::Node> heroResetPoint;       ///< Where heroes are switched.
    engine::Ref<engine::Node> heroSeasonResetPoint; ///< Where the hero begins a new season.
    engine::Ref<engine::Node> portalPos;
    engine::Ref<engine::Node> openChestText;        ///< The tutorial's label over the chest.
    std::vector<engine::Ref<engine::Node>> townUIs; ///< Widgets that stand in the world.
    engine::Ref<engine::ParticleSystem> activateSeasonPFX;
    std::vector<engine::Ref<engine::Node>> triggerToActManager; ///< The portal's triggers, which the tutorial switches.

private:
    void OnStart() override;
};
