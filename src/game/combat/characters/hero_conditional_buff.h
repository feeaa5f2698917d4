#pragma once

#include "engine/scene/component.h"

namespace ProjectVQ {
class Hero;
}

/// The hero's bonuses that depend on what it is doing: channelling, walking, standing still and frenzy.
class HeroConditionalBuff : public engine::Component {
public:
    static constexpr float kFullFrenzy = 3;

    static inline engine::Ref<HeroConditionalBuff> instance;

    static void Describe(engine::Type<HeroConditionalBuff>& type);

    void Channeling_Start();
    void Channeling_End();

    float frenzyDuration = kFullFrenzy; ///< Runs down by a half each second.
    float currentFrenzyDuration = 0;

private:
    void OnWake() override { instance = this; }
    void OnUpdate() override;

    void SetChannelingCount(ProjectVQ::Hero& hero, int count);
    void UpdateChanneling(ProjectVQ::Hero& hero);
    void UpdateManaTread(ProjectVQ::Hero& hero);
    void UpdateStillWater(ProjectVQ::Hero& hero);
    void UpdateFrenzy(ProjectVQ::Hero& hero);

    [[maybe_unused]] int maxChannelBuffCount = 10; ///< The count stops a step later, at 11.
    float channelBuffInterval = 0.5F;              ///< Seconds.
    double attackChannelBuff_lastSetTime = 0;
    int currentBuffCount = 0;
    std::string channelingCountUID;

    float distanceRequire = 0; ///< Metres of walking for each gain of mana.
    float distanceProgress = 0;
    engine::Vec3 lastPosition;

    double stopMovingTime = 0;
    bool stopTimeChecked = false; ///< `stopMovingTime` holds when the hero last stopped.
    bool stillWaterActivated = false;
};
