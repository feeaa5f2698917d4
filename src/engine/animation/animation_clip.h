#pragma once

#include "engine/animation/keyframes.h"
#include "engine/reflect/type.h"

namespace engine {

/// What a track drives. The first three are relative to the part's rest pose; the others replace the value.
enum class TrackKind { Position, Rotation, Scale, Active, Property };

/// The keys of one property of one part, written `ArmR.rotation: {0: 0, 0.5: [-90, 0, 0]}`.
struct ClipTrack {
    /// A rotation comes as the four numbers of a quaternion.
    Vec4 Sample(float time) const;

    std::string part; ///< Empty for the animator's own node.
    std::string property;
    TrackKind kind = TrackKind::Property;
    Keyframes keys;
};

/// A call that a clip makes at a moment, or in every frame of a span: `0.2..0.6: Hole.Grow(2)`.
struct ClipEvent {
    float from = 0;
    float to = 0;
    std::string part; ///< Empty for the animator's own node, or else the nearest parent that has the action.
    std::string action;
    Value argument;
    bool optional = false; ///< Written with a closing "?": bodies without the action pass it over.
};

void ReadValue(std::vector<ClipTrack>& out, const Value& value);
void ReadValue(std::vector<ClipEvent>& out, const Value& value);

/// A movement of named parts that fits any model with such parts. Times in it are normalised: 0 is its start, 1 its
/// end, and beyond that it loops or holds.
class AnimationClip final : public Asset {
public:
    static void Describe(Type<AnimationClip>& type);
    void OnLoaded() override;

    /// What overrides know it by: its `name`, or else its file's.
    std::string Name() const { return m_name.empty() ? AssetName() : m_name; }
    /// In seconds.
    float Length() const { return m_length; }
    bool Loops() const { return m_loop; }
    const std::vector<ClipTrack>& Tracks() const { return m_tracks; }
    const std::vector<ClipEvent>& Events() const { return m_events; }

    /// The point within the clip that a growing normalised time has reached.
    float Wrap(double time) const;
    /// How far root motion has carried the model by then, over all loops.
    Vec3 RootOffset(double time) const;
    /// Whether playing on from `from` to `to` meets the event.
    bool Meets(const ClipEvent& event, double from, double to) const;

private:
    std::string m_name;
    float m_length = 1;
    bool m_loop = false;
    std::optional<Ease> m_ease;
    std::vector<ClipTrack> m_tracks;
    std::vector<ClipEvent> m_events;
    Keyframes m_rootMotion;
};

/// Both are written as maps, not as lists.
template <class T>
    requires std::same_as<T, ClipTrack> || std::same_as<T, ClipEvent>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& out, const Value& value, Resolver& /*resolver*/) { ReadValue(out, value); }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const Twins& /*twins*/) { to = from; }
};

} // namespace engine
