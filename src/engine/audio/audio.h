#pragma once

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"

#include <string>
#include <string_view>

namespace engine {

class Node;
struct Value;

/// Names a sound: "event:/Footsteps" is content/sounds/Footsteps.yaml. An empty one is silent.
struct SoundEvent {
    SoundEvent() = default;
    SoundEvent(const char* eventPath) : path(eventPath) {}
    SoundEvent(std::string eventPath) : path(std::move(eventPath)) {}

    std::string path;
};

/// Fails for a sound that has no file.
void ReadValue(SoundEvent& out, const Value& value);

/// Sound runs on real time. Without a device everything behaves the same, in silence. A sound that has no file is
/// logged as an error, and the caller goes on.
namespace Audio {

/// For the program, once the content is mounted. False when there is no device. It closes with the runtime.
bool OpenDevice();

/// Plays a sound to its end, at full volume wherever the listener is.
void PlayOneShot(const SoundEvent& event);
/// The same, fainter with its distance from the listener and from its side.
void PlayOneShot(const SoundEvent& event, const Vec3& position);

/// Whose position and right-hand side count for placed sounds. Without one they play as if unplaced.
void SetListener(Ref<Node> listener);

/// The buses are "bus:/Music" and "bus:/SFX"; any other is an error. Volumes go from 0 to 1.
void SetBusVolume(std::string_view bus, float volume);
float BusVolume(std::string_view bus);

/// How many voices of a sound are playing, those that fade out after a stop not counted.
int PlayingCount(const SoundEvent& event);

/// Raised with the event's path and the volume of its left and right side whenever a sound starts, muted or not.
Event<const std::string&, Vec2>& Started();

} // namespace Audio

/// A sound that can be stopped. Releasing it, which dropping or replacing it does too, lets it play to its end; a loop,
/// which has none, fades out.
class SoundInstance {
public:
    /// Of no sound: every call does nothing.
    SoundInstance() = default;
    explicit SoundInstance(SoundEvent event) : m_event(std::move(event)) {}
    SoundInstance(SoundInstance&& other) noexcept;
    SoundInstance& operator=(SoundInstance&& other) noexcept;
    ~SoundInstance() { Release(); }

    /// From the beginning, also when it is playing.
    void Start();
    /// Fades out over the sound's `fadeOut`.
    void Stop();
    void Release();
    bool IsPlaying() const;

private:
    SoundEvent m_event;
    int m_voice = 0;
};

} // namespace engine
