#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
}

/// Chooses the music, plays the sounds of pick-ups and portals, and keeps the player's two sound switches.
class AudioManager : public engine::Component {
public:
    static inline engine::Ref<AudioManager> instance;

    static void Describe(engine::Type<AudioManager>& type);

    /// 0 is the town's.
    void SwitchMusic(int id);

    void PlayGoldPickUp() const { engine::Audio::PlayOneShot(pickup_Gold_Event); }
    void PlayPotionPickUp() const { engine::Audio::PlayOneShot(pickup_Potion_Event); }
    void PlayShardPickUp() const { engine::Audio::PlayOneShot(pickup_Shard_Event); }
    void PlayConsumePotion() const { engine::Audio::PlayOneShot(consume_Potion_Event); }
    void PlayEnterPortal() const { engine::Audio::PlayOneShot(enter_Portal_Event); }
    void PlayExitPortal() const { engine::Audio::PlayOneShot(exit_Portal_Event); }

    void SetMusicOn() { SetMusic(true); }
    void SetMusicOff() { SetMusic(false); }
    void SetSFXOn() { SetSFX(true); }
    void SetSFXOff() { SetSFX(false); }

    engine::SoundEvent pickup_Gold_Event;
    engine::SoundEvent pickup_Rune_Event;
    engine::SoundEvent pickup_Shard_Event;
    engine::SoundEvent pickup_Potion_Event;
    engine::SoundEvent consume_Potion_Event;
    engine::SoundEvent enter_Portal_Event;
    engine::SoundEvent exit_Portal_Event;
    engine::SoundEvent speech_NotEnoughMana;

private:
    void OnWake() override;

    void SetMusic(bool on);
    void SetSFX(bool on);

    // Of each pair, only the button that would change something is shown.
    engine::Ref<engine::Button> musicOnButton;
    engine::Ref<engine::Button> musicOffButton;
    engine::Ref<engine::Button> sfxOnButton;
    engine::Ref<engine::Button> sfxOffButton;
    std::vector<engine::Ref<engine::Node>> musics; ///< By id; each plays while it is active.
};
