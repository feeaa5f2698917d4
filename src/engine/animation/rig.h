#pragma once

#include "engine/animation/animated_property.h"
#include "engine/animation/animation_clip.h"
#include "engine/scene/node.h"

namespace engine {

/// A value for each channel of a rig, and how much it counts; the channel's rest value makes up the remainder.
class Pose {
public:
    struct Share {
        Vec4 sum; ///< Of values times their weights.
        float weight = 0;
        bool isRotation = false;
    };

    void Reset(int channels) { m_shares.assign(channels, {}); }
    void Add(int channel, const Share& share, float weight);
    /// Cross-fades: `amount` of the other pose, and the remainder of this one.
    void Mix(const Pose& other, float amount);
    /// Lays a pose over this one, which still shows in the channels that the other leaves alone.
    void Cover(const Pose& other, float opacity);

    const Share& operator[](int channel) const { return m_shares[channel]; }

private:
    void Scale(int channel, float factor);

    std::vector<Share> m_shares;
};

/// The properties of a model that an animator's clips drive. Each is left to others until a pose takes it over, and
/// gets back the value it had then when the pose lets go of it.
class Rig {
public:
    static constexpr int kNoChannel = -1;

    static void Describe(Type<Rig>& type);

    /// The nearest node of that name below `root`, so that a held item's parts never pass for the body's. A path leads
    /// on from there; no name is the root itself.
    static Ref<Node> FindPart(Node& root, std::string_view path);

    /// `kNoChannel` when the part has no such property.
    int ChannelFor(Node& part, const ClipTrack& track);
    int ChannelCount() const { return Count(m_channels); }

    void Apply(const Pose& pose);

private:
    struct Channel {
        static void Describe(Type<Channel>& type);

        Vec4 Read() const;
        void Write(const Pose::Share& share) const;

        Ref<Node> node;
        std::string name;
        TrackKind kind = TrackKind::Property;
        std::optional<Vec4> rest; ///< Only while it is driven.
        std::optional<AnimatedProperty> property;
    };

    std::vector<Channel> m_channels;
};

} // namespace engine
