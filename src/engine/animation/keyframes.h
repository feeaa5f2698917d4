#pragma once

#include "engine/base/math.h"
#include "engine/tween/ease.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

struct Value;

/// Up to four numbers that change over a clip's normalised time. Content writes one value, or `{time: value}` where a
/// time may be followed by the ease that leads to it: `{0: 0, 0.3 OutBack: 1.2, 1: 1}`.
class Keyframes {
public:
    struct Key {
        float time = 0;
        Vec4 value;
        std::optional<Ease> ease; ///< None: a smooth curve through the neighbours that never overshoots.
        Vec4 slope;
    };

    /// Readies the keys for sampling. `ease` goes to those that name none.
    void Shape(std::optional<Ease> ease, bool loops);

    /// The first and last value hold outside the keys. Without keys it is zero.
    Vec4 Sample(float time) const;
    /// The value of the latest key that has been reached.
    Vec4 SampleStepped(float time) const;

    bool IsEmpty() const { return m_keys.empty(); }

private:
    friend void ReadValue(Keyframes& out, const Value& value);

    std::vector<Key>::const_iterator FirstAfter(float time) const;

    std::vector<Key> m_keys;
};

void ReadValue(Keyframes& out, const Value& value);

/// A moment of a clip, from 0 to 1. Throws for anything else.
float ParseClipTime(std::string_view text);

} // namespace engine
