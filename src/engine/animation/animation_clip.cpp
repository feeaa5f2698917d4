/*
 * Reads a clip's tracks and events from maps and tells what the clip does at a given time.
 * OnLoaded readies the keys with the clip's ease and loop flag, so it has to follow the reading of
 * the fields and precede sampling. Playing time keeps growing past 1; Wrap, RootOffset and Meets
 * work from that growing time, which is how they tell one loop from the next.
 */
#include "engine/animation/animation_clip.h"

#include "engine/animation/animated_property.h"

namespace engine {
namespace {

/// "Arm.rotation" as its two halves; without a dot the first is empty.
std::pair<std::string, std::string> SplitOffPart(const std::string& text)
{
    // The last dot counts, so "A.B.scale" gives "A.B" and "scale". Without a dot, npos + 1 wraps
    // to 0 and the second half is the whole text.
    const std::size_t dot = text.rfind('.');
    return {dot == std::string::npos ? "" : text.substr(0, dot), text.substr(dot + 1)};
}

TrackKind KindOf(const std::string& property, const Value::Entry& source)
{
    static const std::map<std::string_view, TrackKind> kOfNodes{{"position", TrackKind::Position},
                                                                {"rotation", TrackKind::Rotation},
                                                                {"scale", TrackKind::Scale},
                                                                {"active", TrackKind::Active}};
    if (const auto found = kOfNodes.find(property); found != kOfNodes.end()) {
        return found->second;
    }
    if (!AnimatedProperty::IsRegistered(property)) {
        source.Fail(fmt::format("a clip cannot drive '{}'", property));
    }
    return TrackKind::Property;
}

ClipEvent ReadEvent(const std::string& moment, const Value& call)
{
    ClipEvent event;
    const std::size_t dots = moment.find("..");
    event.from = ParseClipTime(moment.substr(0, dots));
    event.to = dots == std::string::npos ? event.from : ParseClipTime(moment.substr(dots + 2));
    if (event.to < event.from) {
        throw Error("the span {} ends before it begins", moment);
    }

    std::string text = call.AsText();
    // The mark stands after the closing bracket, so it has to be gone before the test for ')'.
    event.optional = text.ends_with('?');
    if (event.optional) {
        text.pop_back();
    }
    if (const std::size_t open = text.find('('); open != std::string::npos) {
        if (!text.ends_with(')')) {
            throw Error("the call '{}' lacks its closing bracket", text);
        }
        event.argument = call;
        // "Grow(2)" has its bracket at 4 and a size of 7, so one character is taken from 5 on:
        // "2". "Grow()" leaves an empty text and becomes Null.
        event.argument.text = text.substr(open + 1, text.size() - open - 2);
        event.argument.kind = event.argument.text.empty() ? Value::Kind::Null : Value::Kind::Scalar;
        event.argument.quoted = false;
        // Cut before the split, or the dot in "Grow(0.5)" would pass for the one that ends the
        // part's name.
        text.resize(open);
    }
    std::tie(event.part, event.action) = SplitOffPart(text);
    return event;
}

} // namespace

Vec4 ClipTrack::Sample(float time) const
{
    if (kind == TrackKind::Rotation) {
        // Angles are interpolated before they become a quaternion, so two keys a full turn apart
        // do spin the part. Quaternions of the same rotation would leave it still.
        const Quat turn = FromEuler(keys.Sample(time));
        return {turn.x, turn.y, turn.z, turn.w};
    }
    return kind == TrackKind::Active ? keys.SampleStepped(time) : keys.Sample(time);
}

void ReadValue(std::vector<ClipTrack>& out, const Value& value)
{
    out.clear();
    for (const Value::Entry& entry : value.AsMap()) {
        ClipTrack& track = out.emplace_back();
        std::tie(track.part, track.property) = SplitOffPart(entry.key);
        track.kind = KindOf(track.property, entry);
        ReadValue(track.keys, entry.value);
    }
}

void ReadValue(std::vector<ClipEvent>& out, const Value& value)
{
    out.clear();
    for (const Value::Entry& entry : value.AsMap()) {
        const bool several = entry.value.kind == Value::Kind::List;
        for (const Value& call : several ? std::span(entry.value.items) : std::span(&entry.value, 1)) {
            call.Blame([&] { out.push_back(ReadEvent(entry.key, call)); });
        }
    }
    // Stable, so calls at the same moment keep their written order.
    std::ranges::stable_sort(out, {}, &ClipEvent::from);
}

ENGINE_REGISTER(AnimationClip);

void AnimationClip::Describe(Type<AnimationClip>& type)
{
    type.Field("name", &AnimationClip::m_name);
    type.Field("length", &AnimationClip::m_length);
    type.Field("loop", &AnimationClip::m_loop);
    type.Field("ease", &AnimationClip::m_ease);
    type.Field("tracks", &AnimationClip::m_tracks);
    type.Field("events", &AnimationClip::m_events);
    type.Field("rootMotion", &AnimationClip::m_rootMotion);
}

void AnimationClip::OnLoaded()
{
    if (m_length <= 0) {
        throw Error("a clip's length must be above 0");
    }
    for (ClipTrack& track : m_tracks) {
        track.keys.Shape(m_ease, m_loop);
    }
    m_rootMotion.Shape(m_ease, m_loop);
}

float AnimationClip::Wrap(double time) const
{
    return static_cast<float>(m_loop ? time - std::floor(time) : std::min(time, 1.0));
}

Vec3 AnimationClip::RootOffset(double time) const
{
    const float loops = m_loop ? static_cast<float>(std::floor(time)) : 0;
    // Each finished loop adds the whole way from 0 to 1. If that is 2 along x, time 2.5 gives 4
    // plus the sample at 0.5.
    return m_rootMotion.Sample(Wrap(time)) + (m_rootMotion.Sample(1) - m_rootMotion.Sample(0)) * loops;
}

bool AnimationClip::Meets(const ClipEvent& event, double from, double to) const
{
    // The first loop in which the event is not over yet. Each step covers its start but not its end.
    const double loop = m_loop ? std::max(0.0, std::ceil(from - event.to)) : 0;
    // In a looping clip, a step from 1.95 to 2.05 meets an event at 0 by loop 2, and one at 1 by
    // loop 1, as both fall on 2. A step that takes no time meets nothing, and one longer than a
    // loop still counts once.
    return from < to && from <= loop + event.to && loop + event.from < to;
}

} // namespace engine
