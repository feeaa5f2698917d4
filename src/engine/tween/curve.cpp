/*
 * Reads piecewise curves from content and samples them. `ReadValue` turns a scalar, a list or a
 * map into keys, and the constructor refuses keys whose times go back, since `Evaluate` finds its
 * segment by binary search.
 */
#include "engine/tween/curve.h"

#include "engine/reflect/codec.h"

#include <algorithm>

namespace engine {
namespace {

Curve::Key ReadKey(const Value& value)
{
    const std::vector<Value>& parts = value.AsList();
    if (parts.size() != 2 && parts.size() != 3) {
        value.Fail("a key is [time, value] or [time, value, ease]");
    }
    Curve::Key key{parts[0].AsFloat(), parts[1].AsFloat()};
    if (parts.size() == 3) {
        ReadValue(key.ease, parts[2]);
    }
    return key;
}

Curve::Key ReadKey(const Value::Entry& entry)
{
    // The key of a map is bare text; wrapped as a scalar with the entry's file and line, it can be
    // parsed by `AsFloat`.
    const Value time{.kind = Value::Kind::Scalar, .text = entry.key, .file = entry.file, .line = entry.line};
    return {time.AsFloat(), entry.value.AsFloat()};
}

} // namespace

Curve::Curve(std::vector<Key> keys) : m_keys(std::move(keys))
{
    if (!std::ranges::is_sorted(m_keys, {}, &Key::time)) {
        throw Error("a curve's keys must be in the order of their times");
    }
}

float Curve::Evaluate(float time) const
{
    if (m_keys.empty()) {
        return 0;
    }
    // The first key strictly later than `time`, so at a jump the second of the two keys rules, and
    // the span divided by below is above 0.
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
    if (next == m_keys.begin()) {
        return next->value;
    }
    const Key& previous = *std::prev(next);
    if (next == m_keys.end()) {
        return previous.value;
    }
    // For `{0: 0, 0.2: 1, 1: 0}` at 0.6 the share is 0.4 / 0.8 = 0.5, which gives 1 + (0 - 1) *
    // 0.5 = 0.5.
    const float share = engine::Evaluate(next->ease, (time - previous.time) / (next->time - previous.time));
    return previous.value + (next->value - previous.value) * share;
}

void ReadValue(Curve& out, const Value& value)
{
    if (value.kind == Value::Kind::Scalar) {
        const std::optional<Ease> ease = ParseEnum<Ease>(value.text);
        out = ease ? Curve(*ease) : Curve(value.AsFloat());
        return;
    }
    std::vector<Curve::Key> keys;
    for (const Value& item : value.items) {
        keys.push_back(ReadKey(item));
    }
    for (const Value::Entry& entry : value.entries) {
        keys.push_back(ReadKey(entry));
    }
    value.Blame([&] { out = Curve(std::move(keys)); });
}

} // namespace engine
