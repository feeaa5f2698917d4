/*
 * Copies an icon template `burstCount` times and sends each copy on its own two-step flight:
 * `Scatter` moves it out from the centre, and its completion starts `Fly`, which ends by
 * destroying the copy.
 */
#include "game/rewards/coin_burst.h"

#include "engine/tween/tween.h"

ENGINE_REGISTER(CoinBurst);

using namespace engine;

namespace {

constexpr float kDepth = -50; ///< In front of the burst, where its canvas has depth.
constexpr float kSpinSeconds = 5;
constexpr float kScatterSeconds = 0.5F;
constexpr float kShortestFlight = 0.2F;
constexpr float kLongestFlight = 0.5F;

} // namespace

void CoinBurst::Describe(Type<CoinBurst>& type)
{
    type.Field("diamondSprite", &CoinBurst::diamondSprite);
    type.Field("burstCount", &CoinBurst::burstCount);
    type.Field("flyTo", &CoinBurst::flyTo);
    type.Field("burstRadius", &CoinBurst::burstRadius);
    type.Field("burstEaseType", &CoinBurst::burstEaseType);
    type.Field("flyToEaseType", &CoinBurst::flyToEaseType);
    type.Action("PlayResponse", &CoinBurst::PlayResponse);
}

void CoinBurst::PlayResponse()
{
    for (int count = 0; count < burstCount; ++count) {
        Node& icon = diamondSprite->Copy({.parent = GetNode()});
        icon.SetLocalEuler(RandomAngles());
        // The spin lasts 5 seconds, while the two flights take at most 0.5 + 0.5 = 1, so an icon
        // is normally gone before it stops turning.
        Tween::Rotate(icon, RandomAngles(), kSpinSeconds);
        Scatter(icon);
    }
}

void CoinBurst::Scatter(Node& icon)
{
    icon.SetLocalPosition({0, 0, kDepth});
    // The target keeps the starting depth, so the scatter stays flat: with a radius of 100, the
    // point (0.3, -0.4) gives (30, -40, -50).
    Tween::MoveLocal(icon, Vec3(m_random.InDisc() * burstRadius, kDepth), kScatterSeconds)
        .Eased(burstEaseType)
        .InRealTime()
        .OnComplete(*this, [this, &icon] { Fly(icon); });
}

void CoinBurst::Fly(Node& icon)
{
    // The target is a world position, as `flyTo` need not share the icon's parent, and it is read
    // only once the scatter is over. Random durations keep the icons from landing together.
    Tween::Move(icon, flyTo->Position(), m_random.Float(kShortestFlight, kLongestFlight))
        .Eased(flyToEaseType)
        .InRealTime()
        .OnComplete([&icon] { icon.Destroy(); });
}

Vec3 CoinBurst::RandomAngles()
{
    constexpr int kFullTurn = 360;
    return {m_random.Int(0, kFullTurn), m_random.Int(0, kFullTurn), m_random.Int(0, kFullTurn)};
}
