#pragma once

#include "engine/base/random.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

/// A handful of currency icons that scatter from its node and fly to a place on the screen. It changes no count.
class CoinBurst : public engine::Component {
public:
    static void Describe(engine::Type<CoinBurst>& type);

    virtual void PlayResponse();
    /// How many icons the next bursts scatter.
    void SetBurstCount(int count) { burstCount = count; }

    engine::Ref<engine::Node> flyTo;

private:
    void Scatter(engine::Node& icon);
    void Fly(engine::Node& icon);
    engine::Vec3 RandomAngles();

    engine::Ref<engine::Node> diamondSprite; ///< The template of one icon, whatever the currency.
    int burstCount = 0;
    float burstRadius = 0; ///< In its own units.
    engine::Ease burstEaseType = engine::Ease::Linear;
    engine::Ease flyToEaseType = engine::Ease::Linear;
    engine::RandomSource m_random; ///< Its own, as a burst must not change what the rules draw.
};
