#pragma once

#include "engine/base/error.h"
#include "engine/base/math.h"

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <utility>

namespace engine {

/// Uniform random numbers that are the same on every machine for one seed.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : m_state(seed) {}

    /// From `low` up to but without `high`; `low` when the range is empty.
    int Int(int low, int high);
    /// From `low` to `high`, both included.
    float Float(float low = 0, float high = 1);
    std::uint64_t Bits();

    Vec2 InDisc();
    Vec3 InSphere();
    Vec3 OnSphere();

    /// One of a list's elements; throws when it has none.
    template <class List>
    decltype(auto) Pick(List& list)
    {
        return At(list, Int(0, Count(list)));
    }

    template <class List>
    void Shuffle(List& list)
    {
        for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
            std::swap(list[last], list[Int(0, last + 1)]);
        }
    }

    /// For tests: the next draws answer these values. One that lies outside the range asked for is an error.
    void ScriptInts(std::initializer_list<int> values);
    void ScriptFloats(std::initializer_list<float> values);

private:
    std::uint64_t m_state;
    std::deque<int> m_scriptedInts;
    std::deque<float> m_scriptedFloats;
};

/// The source that all rules share, seeded by the `Runtime`. What is only seen or heard (particles, shakes, pitch)
/// keeps a source of its own, so that drawing never changes a run.
RandomSource& Random();

} // namespace engine
