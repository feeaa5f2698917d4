#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays a sound, usually a loop, from when it is enabled, and fades it out when it is disabled.
class SoundEmitter final : public Component {
public:
    static void Describe(Type<SoundEmitter>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    SoundEvent m_event;
    SoundInstance m_instance;
};

/// Plays a sound once, when content calls `PlaySound` (a button, a clip's event) or whenever it is enabled.
class SoundCue final : public Component {
public:
    static void Describe(Type<SoundCue>& type);

    void PlaySound() const;

private:
    void OnEnable() override;

    SoundEvent m_event;
    bool m_onEnable = false;
    bool m_placed = false; ///< Whether it is heard from the node's position.
};

/// Makes its node the one from which placed sounds are heard.
class SoundListener final : public Component {
private:
    void OnEnable() override;
};

} // namespace engine
