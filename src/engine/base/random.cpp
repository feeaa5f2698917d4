/*
 * Draws numbers from a 64-bit state, unless scripted values are waiting, which go first. The disc
 * and sphere draws are built on `Float`, so scripted floats steer them too, in the order of their
 * calls.
 */
#include "engine/base/random.h"

#include "engine/base/error.h"
#include "engine/base/slot.h"

namespace engine {
namespace {

Slot<RandomSource> sharedSource;

template <class Number>
Number TakeScripted(std::deque<Number>& script, Number low, Number highest)
{
    const Number value = script.front();
    // Removed before the check, so a value that throws is used up as well.
    script.pop_front();
    if (value < low || value > highest) {
        throw Error("the scripted draw {} is outside {} to {}", value, low, highest);
    }
    return value;
}

} // namespace

// SplitMix64.
std::uint64_t RandomSource::Bits()
{
    std::uint64_t bits = m_state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

int RandomSource::Int(int low, int high)
{
    // An empty range uses neither a scripted value nor a step of the state.
    if (high <= low) {
        return low;
    }
    if (!m_scriptedInts.empty()) {
        return TakeScripted(m_scriptedInts, low, high - 1);
    }
    // Widened first, because `high - low` can overflow an int. `high` itself is never drawn.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Bits() % count));
}

float RandomSource::Float(float low, float high)
{
    if (!m_scriptedFloats.empty()) {
        return TakeScripted(m_scriptedFloats, std::min(low, high), std::max(low, high));
    }
    // 24 bits fit a float exactly, and dividing by the largest value lets both ends occur.
    constexpr std::uint64_t kSteps = (1 << 24) - 1;
    return std::lerp(low, high, static_cast<float>(Bits() & kSteps) / kSteps);
}

Vec2 RandomSource::InDisc()
{
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    const float radius = std::sqrt(Float());
    const float angle = Float(0, glm::two_pi<float>());
    return radius * Vec2(std::cos(angle), std::sin(angle));
}

Vec3 RandomSource::InSphere()
{
    const float radius = std::cbrt(Float());
    return radius * OnSphere();
}

Vec3 RandomSource::OnSphere()
{
    // Equal slices of height cover equal areas of a sphere, so an even height spreads points
    // evenly.
    const float height = Float(-1, 1);
    const float angle = Float(0, glm::two_pi<float>());
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

void RandomSource::ScriptInts(std::initializer_list<int> values)
{
    m_scriptedInts.insert(m_scriptedInts.end(), values);
}

void RandomSource::ScriptFloats(std::initializer_list<float> values)
{
    m_scriptedFloats.insert(m_scriptedFloats.end(), values);
}

RandomSource& Random()
{
    return *sharedSource;
}

} // namespace engine
