/*
 * Reads timed keys and gives the value between them at any moment. Reading sorts the keys by time,
 * Shape then hands out eases and works out the slopes, and only after that does Sample draw smooth
 * curves. The search and the slopes both rely on times that rise strictly from key to key.
 */
#include "engine/animation/keyframes.h"

#include "engine/base/text.h"
#include "engine/reflect/codec.h"
#include "engine/reflect/predicate.h"

namespace engine {
namespace {

using Key = Keyframes::Key;

/// A number or flag for all four, a colour, or a list; what a list leaves out is 1, which suits a colour's alpha.
Vec4 ReadKeyValue(const Value& value)
{
    if (value.kind == Value::Kind::List) {
        if (value.items.size() < 2 || value.items.size() > 4) {
            value.Fail("a key has two to four numbers");
        }
        Vec4 numbers(1);
        for (int i = 0; i < Count(value.items); ++i) {
            numbers[i] = value.items[i].AsFloat();
        }
        return numbers;
    }
    if (const auto number = ParseNumberOrFlag(value.AsText())) {
        return Vec4(static_cast<float>(*number));
    }
    Color color;
    ReadValue(color, value);
    return {color.r, color.g, color.b, color.a};
}

Key ReadKey(const Value::Entry& entry)
{
    // "0.3 OutBack" splits into the time 0.3 and the ease. Without a blank, substr up to npos
    // takes the whole key as the time.
    const std::size_t blank = entry.key.find(' ');
    Key key{.value = ReadKeyValue(entry.value)};
    entry.value.Blame([&] { key.time = ParseClipTime(entry.key.substr(0, blank)); });
    if (blank != std::string::npos) {
        const std::string name = entry.key.substr(blank + 1);
        key.ease = ParseEnum<Ease>(name);
        if (!key.ease) {
            entry.Fail(fmt::format("there is no ease '{}'", name));
        }
    }
    return key;
}

Vec4 SlopeBetween(const Key& from, const Key& to)
{
    // The times must differ; ReadValue refuses keys that share one.
    return (to.value - from.value) / (to.time - from.time);
}

/// The harmonic mean of the slopes on both sides, and level at a turning point: this keeps a curve within its keys.
Vec4 SlopeThrough(const Vec4& before, const Vec4& after)
{
    Vec4 slope(0);
    for (int i = 0; i < Vec4::length(); ++i) {
        // True only when both slopes have the same sign, so the sum below is not 0. Slopes 1 and 3
        // give 6 / 4 = 1.5; 1 and -3 stay level at 0.
        if (before[i] * after[i] > 0) {
            slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
        }
    }
    return slope;
}

Vec4 Interpolate(const Key& from, const Key& to, float time)
{
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    // The ease belongs to the key that is being reached, not to the one left behind.
    if (to.ease) {
        return glm::mix(from.value, to.value, Evaluate(*to.ease, t));
    }
    const float rest = 1 - t;
    // A cubic Hermite curve that meets both values and both slopes. From 0 to 1 over a span of 1
    // with both slopes 1, t = 0.25 gives 0.15625 + 0.09375 = 0.25, a straight line.
    return from.value + (to.value - from.value) * (t * t * (3 - 2 * t)) +
           (from.slope * rest - to.slope * t) * (span * t * rest);
}

} // namespace

void Keyframes::Shape(std::optional<Ease> ease, bool loops)
{
    for (Key& key : m_keys) {
        key.ease = key.ease ? key.ease : ease;
    }
    if (m_keys.size() < 2) {
        return;
    }
    const std::size_t last = m_keys.size() - 1;
    // Only inner keys have a neighbour on each side.
    for (std::size_t i = 1; i < last; ++i) {
        m_keys[i].slope = SlopeThrough(SlopeBetween(m_keys[i - 1], m_keys[i]), SlopeBetween(m_keys[i], m_keys[i + 1]));
    }
    // In a loop these two keys are the same moment, so they share one slope and the seam shows no
    // jerk. With just 0 at the start and 360 at the end, both sides have slope 360 and the turn
    // runs evenly.
    if (loops && m_keys[0].time == 0 && m_keys[last].time == 1) {
        m_keys[0].slope = m_keys[last].slope =
            SlopeThrough(SlopeBetween(m_keys[last - 1], m_keys[last]), SlopeBetween(m_keys[0], m_keys[1]));
    }
}

std::vector<Key>::const_iterator Keyframes::FirstAfter(float time) const
{
    // Strictly later, so a key counts as reached at its exact time.
    return std::ranges::find_if(m_keys, [time](const Key& key) { return key.time > time; });
}

Vec4 Keyframes::Sample(float time) const
{
    const auto next = FirstAfter(time);
    // Before the first key or from the last one on there is no pair to mix. An empty list also
    // ends here, as begin equals end.
    if (next == m_keys.begin() || next == m_keys.end()) {
        return SampleStepped(time);
    }
    return Interpolate(*std::prev(next), *next, time);
}

Vec4 Keyframes::SampleStepped(float time) const
{
    if (m_keys.empty()) {
        return Vec4(0);
    }
    const auto next = FirstAfter(time);
    return next == m_keys.begin() ? next->value : std::prev(next)->value;
}

void ReadValue(Keyframes& out, const Value& value)
{
    out = {};
    if (value.kind != Value::Kind::Map) {
        // A plain value is a single key at time 0 and holds throughout.
        out.m_keys.push_back({.value = ReadKeyValue(value)});
        return;
    }
    for (const Value::Entry& entry : value.entries) {
        out.m_keys.push_back(ReadKey(entry));
    }
    // Keys that a file adds to those it extends come last, whatever their time.
    std::ranges::sort(out.m_keys, {}, &Key::time);
    // Sorting has put equal times side by side. "0.5" and "0.50" are different keys in the map but
    // the same time, and the slope between them would divide by 0.
    if (std::ranges::adjacent_find(out.m_keys, {}, &Key::time) != out.m_keys.end()) {
        value.Fail("two keys have the same time");
    }
}

float ParseClipTime(std::string_view text)
{
    const std::optional<float> time = ParseFloat(text);
    if (!time || *time < 0 || *time > 1) {
        throw Error("'{}' is not a time from 0 to 1 (times are shares of the clip's length)", text);
    }
    return *time;
}

} // namespace engine
