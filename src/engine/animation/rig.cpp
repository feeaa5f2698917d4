/*
 * Blends animation values as weighted sums per channel and writes the result onto scene nodes.
 * Poses are filled by Add and combined by Mix and Cover; Rig::Apply then makes up any weight short
 * of 1 from the rest value, which it captures just before its first write. Channel numbers are
 * positions in the rig's list, so a pose must have at least as many channels as the rig when Apply
 * reads it.
 */
#include "engine/animation/rig.h"

namespace engine {
namespace {

// The quaternion takes w first, while the Vec4 keeps it last.
Quat AsQuat(const Vec4& numbers)
{
    return {numbers.w, numbers.x, numbers.y, numbers.z};
}

// Searches breadth first, so the shallowest match wins and, at equal depth, the first one reached.
// The root itself is not tested.
Ref<Node> FindNearest(Node& root, std::string_view name)
{
    std::vector<Node*> queue{&root};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const std::shared_ptr<Node>& child : queue[next]->ChildList()) {
            if (child->Name() == name) {
                return *child;
            }
            queue.push_back(child.get());
        }
    }
    return {};
}

} // namespace

void Pose::Add(int channel, const Share& share, float weight)
{
    Share& total = m_shares[channel];
    // A quaternion and its negative are one rotation; adding the nearer of them blends the short way round.
    const bool opposed = share.isRotation && glm::dot(total.sum, share.sum) < 0;
    // The incoming sum already carries its own weights, so it is only scaled here. The weight
    // below stays positive even when the sum is negated.
    total.sum += share.sum * (opposed ? -weight : weight);
    total.weight += share.weight * weight;
    total.isRotation |= share.isRotation;
}

void Pose::Scale(int channel, float factor)
{
    m_shares[channel].sum *= factor;
    m_shares[channel].weight *= factor;
}

void Pose::Mix(const Pose& other, float amount)
{
    // A channel that the other pose lacks is still scaled down, so it fades towards rest.
    for (int channel = 0; channel < Count(m_shares); ++channel) {
        Scale(channel, 1 - amount);
        if (channel < Count(other.m_shares)) {
            Add(channel, other[channel], amount);
        }
    }
}

void Pose::Cover(const Pose& other, float opacity)
{
    for (int channel = 0; channel < Count(other.m_shares); ++channel) {
        if (other[channel].weight > 0) {
            // With a weight of 1 and an opacity of 0.25, this keeps 0.75 of the old share and adds
            // 0.25 of the new. This pose needs every channel the other one drives.
            Scale(channel, 1 - other[channel].weight * opacity);
            Add(channel, other[channel], opacity);
        }
    }
}

void Rig::Describe(Type<Rig>& type)
{
    type.Field("channels", &Rig::m_channels);
}

Ref<Node> Rig::FindPart(Node& root, std::string_view path)
{
    if (path.empty()) {
        return root;
    }
    const std::size_t slash = path.find('/');
    const Ref<Node> first = FindNearest(root, path.substr(0, slash));
    // "arm/hand" looks for "hand" below the nearest "arm" only; another "arm" farther down is not
    // tried.
    return first && slash != std::string_view::npos ? FindPart(*first, path.substr(slash + 1)) : first;
}

int Rig::ChannelFor(Node& part, const ClipTrack& track)
{
    std::optional<AnimatedProperty> property = AnimatedProperty::Find(part, track.property);
    if (track.kind == TrackKind::Property && !property) {
        return kNoChannel;
    }
    auto channel = std::ranges::find_if(
        m_channels, [&](const Channel& known) { return known.node == &part && known.name == track.property; });
    if (channel == m_channels.end()) {
        channel = m_channels.insert(channel, {.node = part, .name = track.property, .kind = track.kind});
    }
    // Describe leaves the accessor out, so a channel restored from its described fields has none
    // until this sets it.
    channel->property = std::move(property);
    return static_cast<int>(channel - m_channels.begin());
}

void Rig::Apply(const Pose& pose)
{
    for (int index = 0; index < ChannelCount(); ++index) {
        Channel& channel = m_channels[index];
        const bool driven = pose[index].weight > 0;
        const bool reachable = channel.node && (channel.property || channel.kind != TrackKind::Property);
        if (!reachable || (!driven && !channel.rest)) {
            continue;
        }
        if (!channel.rest) {
            channel.rest = channel.Read();
        }
        // An undriven channel has a zero share, for which Write yields the rest value; only then
        // may the rest be dropped.
        channel.Write(pose[index]);
        if (!driven) {
            channel.rest.reset();
        }
    }
}

void Rig::Channel::Describe(Type<Channel>& type)
{
    type.Field("node", &Channel::node);
    type.Field("name", &Channel::name);
    type.Field("kind", &Channel::kind);
    type.Field("rest", &Channel::rest);
}

Vec4 Rig::Channel::Read() const
{
    // A registered property goes before the node's own transform: "position" on a widget reads its
    // offset.
    if (property) {
        return property->read();
    }
    const Quat& turn = node->LocalRotation();
    switch (kind) {
    case TrackKind::Position:
        return {node->LocalPosition(), 0};
    case TrackKind::Rotation:
        return {turn.x, turn.y, turn.z, turn.w};
    case TrackKind::Scale:
        return {node->LocalScale(), 0};
    default:
        return Vec4(node->IsActiveSelf() ? 1 : 0);
    }
}

void Rig::Channel::Write(const Pose::Share& share) const
{
    const float remainder = 1 - share.weight;
    switch (kind) {
    case TrackKind::Position:
        // Keys are offsets from rest: a rest of 2 and a key of 4 at weight 0.5 give 4.
        return property ? property->write(*rest + share.sum) : node->SetLocalPosition(*rest + share.sum);
    case TrackKind::Rotation: {
        // The missing weight is filled with the identity, given the sign of w; otherwise a w of
        // -0.5 and a remainder of 0.5 would cancel out.
        const Vec4 turn = share.sum + Vec4(0, 0, 0, std::copysign(remainder, share.sum.w));
        return node->SetLocalRotation(AsQuat(*rest) * glm::normalize(AsQuat(turn)));
    }
    case TrackKind::Scale:
        // Keys multiply the rest: a key of 3 at weight 0.5 gives 1.5 + 0.5, twice the rest scale.
        return node->SetLocalScale(*rest * (share.sum + remainder));
    case TrackKind::Active:
        return node->SetActive(share.sum.x + rest->x * remainder > 0.5F);
    case TrackKind::Property:
        return property->write(share.sum + *rest * remainder);
    }
}

} // namespace engine
