/*
 * Connects nodes to Audio: an emitter sounds while it is enabled, a cue plays its event once when
 * asked or, if set so, on being enabled, and a listener hands over its node.
 */
#include "engine/audio/sound_components.h"

namespace engine {

ENGINE_REGISTER(SoundEmitter);
ENGINE_REGISTER(SoundCue);
ENGINE_REGISTER(SoundListener);

void SoundEmitter::Describe(Type<SoundEmitter>& type)
{
    type.MainField("event", &SoundEmitter::m_event);
}

void SoundEmitter::OnEnable()
{
    // A new instance each time; the one it replaces is released and can finish its fade-out.
    m_instance = SoundInstance(m_event);
    m_instance.Start();
}

void SoundEmitter::OnDisable()
{
    m_instance.Stop();
}

void SoundCue::Describe(Type<SoundCue>& type)
{
    type.MainField("event", &SoundCue::m_event);
    type.Field("onEnable", &SoundCue::m_onEnable);
    type.Field("placed", &SoundCue::m_placed);
    type.Action("PlaySound", &SoundCue::PlaySound);
}

void SoundCue::PlaySound() const
{
    if (m_placed) {
        // The position is taken at this moment, so the sound does not follow the node afterwards.
        Audio::PlayOneShot(m_event, GetNode().Position());
    } else {
        Audio::PlayOneShot(m_event);
    }
}

void SoundCue::OnEnable()
{
    if (m_onEnable) {
        // Whoever takes an object from a pool moves it after showing it. One hidden again meanwhile was never seen.
        CallAfter(0, [this] {
            if (IsActiveAndEnabled()) {
                PlaySound();
            }
        });
    }
}

void SoundListener::OnEnable()
{
    Audio::SetListener(GetNode());
}

} // namespace engine
