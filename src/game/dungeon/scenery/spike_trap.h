#pragma once

#include "engine/scene/component.h"

namespace ProjectVQ {

/// Spikes that rise from the floor, strike and sink again, over and over, hurting whoever stands on them when up.
class SpikeTrap : public engine::Component {
public:
    enum class State { prep, off, ready, on };

    static void Describe(engine::Type<SpikeTrap>& type);

    State currentState = State::prep;

private:
    void OnStart() override;
    void OnUpdate() override;

    /// How long the state lasts before the next.
    float Duration() const;
    void SwitchTo(State next);

    engine::Ref<engine::Node> spikes;
    engine::Vec3 offPos{}; ///< Local positions of the spikes.
    engine::Vec3 readyPos{};
    engine::Vec3 onPos{};
    float prepTime = 0; ///< Seconds, before the first rise.
    float readyTime = 0;
    float offTime = 0;
    float onTime = 0;
    engine::Ref<engine::Node> hitbox; ///< Shown while the spikes are up.
    double lastStateSwitchTime = 0;
};

} // namespace ProjectVQ
