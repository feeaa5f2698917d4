#pragma once

#include "engine/tween/ease.h"

#include <vector>

namespace engine {

struct Value;

/// A number that changes over time, through keys. It holds its first and last value outside them. Content writes
///
///     0.5                                            a constant
///     OutBack                                        an ease, from 0 to 1
///     {0: 0, 0.2: 1, 1: 0}                           time: value, joined by straight lines
///     [[0, 0], [0.6, 1.2, OutQuad], [1, 1, InSine]]  time, value and the ease that leads there
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        Ease ease = Ease::Linear; ///< Of the way from the key before.
    };

    /// Without keys it is 0 everywhere.
    Curve() = default;
    explicit Curve(float constant) : m_keys{{0, constant}} {}
    explicit Curve(Ease ease) : m_keys{{0, 0}, {1, 1, ease}} {}
    /// Throws when a key is earlier than the one before it. Two keys at one time make a jump.
    explicit Curve(std::vector<Key> keys);

    float Evaluate(float time) const;

    bool IsEmpty() const { return m_keys.empty(); }
    const std::vector<Key>& Keys() const { return m_keys; }

private:
    std::vector<Key> m_keys;
};

void ReadValue(Curve& out, const Value& value);

} // namespace engine
