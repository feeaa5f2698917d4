#pragma once

#include "engine/base/event.h"

#include <limits>
#include <string>

namespace Pellorin::GameCore::Data {

/// One whole-number stat. Every change raises `OnValueChanged`, also one that leaves the value as it was.
class StatsField {
public:
    static constexpr int kNoMax = std::numeric_limits<int>::max();
    static constexpr int kNoMin = std::numeric_limits<int>::min();

    StatsField(std::string_view fieldTag, int defaultValue);

    int Value() const { return m_value; }

    /// Both cap the result at `max` and then raise it to `min`.
    StatsField& Add(int value, int max = kNoMax, int min = kNoMin);
    StatsField& Multiply(float value, int max = kNoMax, int min = kNoMin);
    StatsField& Set(int value);

    /// The handler lapses with `owner`.
    StatsField& Register(engine::Subscriber owner, std::function<void(int)> action);
    StatsField& Unregister(const engine::Subscriber& owner);
    void ClearEvent() { OnValueChanged.Clear(); }

    const std::string guid;
    const std::string tag;
    engine::Event<int> OnValueChanged;

private:
    int m_value;
};

} // namespace Pellorin::GameCore::Data
