#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Sine(float t)
{
    return 1 - std::cos(t * kPi / 2);
}

template <int Degree>
float Power(float t)
{
    float result = t;
    for (int i = 1; i < Degree; ++i) {
        result *= t;
    }
    return result;
}

float Expo(float t)
{
    return std::exp2(10 * (t - 1));
}

float Circ(float t)
{
    return 1 - std::sqrt(1 - t * t);
}

float Elastic(float t)
{
    constexpr float kPeriod = 0.3F;
    return Expo(t) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

float Back(float t)
{
    constexpr float kTenPercentOvershoot = 1.70158F;
    return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
}

/// Arcs of one parabola, each half as long as the one that follows it.
float Bounce(float t)
{
    constexpr float kSpan = 2.75F;
    float fromApex = (1 - t) * kSpan;
    float halfWidth = 1;
    while (fromApex > halfWidth && halfWidth > 0.125F) {
        fromApex -= halfWidth * 1.5F;
        halfWidth /= 2;
    }
    return halfWidth * halfWidth - fromApex * fromApex;
}

/// The `In` form of each family, in the order of `Ease`. The other two forms are its mirror images.
constexpr std::array kFamilies{Sine, Power<2>, Power<3>, Power<4>, Power<5>, Expo, Circ, Elastic, Back, Bounce};
enum class Form { In, Out, InOut };
constexpr int kForms = 3;

} // namespace

float Evaluate(Ease ease, float t)
{
    if (!(t > 0)) {
        return 0;
    }
    if (t >= 1) {
        return 1;
    }
    if (ease == Ease::Linear) {
        return t;
    }
    const int index = static_cast<int>(ease) - 1;
    const auto in = kFamilies.at(index / kForms);
    const auto form = static_cast<Form>(index % kForms);
    if (form == Form::InOut) {
        return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
    return form == Form::In ? in(t) : 1 - in(1 - t);
}

} // namespace engine
