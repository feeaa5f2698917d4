#pragma once

#include "engine/base/random.h"

/// What a watched ad multiplies a run's gold by.
enum class GoldOffer { None = 0, Times3 = 3, Times5 = 5 };

/// Three runs in four get an offer, and either multiplier is as likely as the other.
inline GoldOffer RollGoldOffer(engine::RandomSource& random)
{
    constexpr float kOfferPercent = 75;
    constexpr float kTimes3Percent = 50;
    if (random.Float(0, 100) > kOfferPercent) {
        return GoldOffer::None;
    }
    return random.Float(0, 100) <= kTimes3Percent ? GoldOffer::Times3 : GoldOffer::Times5;
}
