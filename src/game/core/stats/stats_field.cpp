/*
 * Holds one number and tells its handlers about changes. Add and Multiply both end in Set, which
 * stores the value before raising the event, so a handler that reads Value gets the new one.
 */
#include "game/core/stats/stats_field.h"

#include "engine/base/math.h"
#include "engine/base/text.h"

namespace Pellorin::GameCore::Data {
namespace {

/// Unlike `std::clamp`, this allows crossed limits: `min` wins.
int Limit(int value, int max, int min)
{
    // With a max of 3 and a min of 4, the value 5 becomes 4.
    return std::max(std::min(value, max), min);
}

} // namespace

// Each field gets an id of its own, even under the same tag.
StatsField::StatsField(std::string_view fieldTag, int defaultValue)
    : guid(engine::NewGuid()), tag(fieldTag), m_value(defaultValue)
{
}

StatsField& StatsField::Add(int value, int max, int min)
{
    return Set(Limit(engine::WrappingAdd(m_value, value), max, min));
}

StatsField& StatsField::Multiply(float value, int max, int min)
{
    // The fraction is dropped: 7 times 0.5 gives 3.
    return Set(Limit(engine::Truncate(static_cast<float>(m_value) * value), max, min));
}

StatsField& StatsField::Set(int value)
{
    m_value = value;
    OnValueChanged.Raise(value);
    return *this;
}

StatsField& StatsField::Register(engine::Subscriber owner, std::function<void(int)> action)
{
    OnValueChanged.Add(std::move(owner), std::move(action));
    return *this;
}

StatsField& StatsField::Unregister(const engine::Subscriber& owner)
{
    OnValueChanged.Remove(owner);
    return *this;
}

} // namespace Pellorin::GameCore::Data
