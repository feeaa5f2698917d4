#pragma once

#include "game/combat/effects/ez_event.h"

namespace ProjectVQ {

class EFanofKnives;
class Hero;

/// The hero spins forward, pushing through the crowd, for as long as the mana lasts.
class Whirlwind : public EZEvent {
public:
    static void Describe(engine::Type<Whirlwind>& type);

    void DoEvent() override;
    void StopEvent() override;

    bool isActive = false;

private:
    void OnUpdate() override;

    engine::Ref<Hero> Owner() const;

    float manaRate = 0;               ///< Mana a second.
    engine::Ref<Hero> hero;           ///< None: the current hero.
    engine::Ref<engine::Node> bullet; ///< What strikes while it spins.
};

/// A ring of knives that turns about the hero for a while after each firing, while its launcher throws more.
class SpiralOfKnives : public EZEvent {
public:
    static void Describe(engine::Type<SpiralOfKnives>& type);

    void DoEvent() override;

private:
    void OnUpdate() override;

    engine::Ref<engine::Node> Followed() const;

    engine::Ref<engine::Node> hero; ///< None: the current hero.
    float rotSpeed = 0;             ///< Degrees a second.
    engine::Ref<engine::Node> bulletLauncher;
    float activeDuration = 0; ///< Seconds.
    double startTime = 0;
    engine::Ref<EFanofKnives> fanOfKnives;
};

} // namespace ProjectVQ
