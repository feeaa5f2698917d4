/*
 * Ties the player's music and sound switches to the mixer and to the saved preferences. Each
 * switch is a Channel, and a click runs through SetMusic or SetSFX into Channel::Switch, which
 * changes buttons, bus volume and preference together. OnWake binds the clicks and then applies
 * the saved state by the same path. Music tracks are nodes, of which SwitchMusic leaves one
 * active.
 */
#include "game/ui/settings/audio_manager.h"

#include "engine/ui/controls/button.h"
#include "services/preferences.h"

using namespace engine;
using services::Preferences;

ENGINE_REGISTER(AudioManager);

namespace {

/// One of the player's two switches.
struct Channel {
    const char* bus;
    const char* preference;

    // A player who never touched the switch has no saved value, and the default of 1 means on.
    bool IsOn() const { return Preferences().GetInt(preference, 1) == 1; }

    // The button to turn the channel off is the one shown while it is on. Volume is either 0 or 1,
    // with nothing between.
    void Switch(bool on, Button& onButton, Button& offButton) const
    {
        offButton.GetNode().SetActive(on);
        onButton.GetNode().SetActive(!on);
        Audio::SetBusVolume(bus, on ? 1 : 0);
        Preferences().SetInt(preference, on ? 1 : 0);
    }
};

constexpr Channel kMusic{"bus:/Music", "musicSetting"};
constexpr Channel kSounds{"bus:/SFX", "sfxSetting"};

} // namespace

void AudioManager::Describe(Type<AudioManager>& type)
{
    type.Field("pickup_Gold_Event", &AudioManager::pickup_Gold_Event);
    type.Field("pickup_Rune_Event", &AudioManager::pickup_Rune_Event);
    type.Field("pickup_Shard_Event", &AudioManager::pickup_Shard_Event);
    type.Field("pickup_Potion_Event", &AudioManager::pickup_Potion_Event);
    type.Field("consume_Potion_Event", &AudioManager::consume_Potion_Event);
    type.Field("enter_Portal_Event", &AudioManager::enter_Portal_Event);
    type.Field("exit_Portal_Event", &AudioManager::exit_Portal_Event);
    type.Field("speech_NotEnoughMana", &AudioManager::speech_NotEnoughMana);
    type.Field("musicOnButton", &AudioManager::musicOnButton);
    type.Field("musicOffButton", &AudioManager::musicOffButton);
    type.Field("sfxOnButton", &AudioManager::sfxOnButton);
    type.Field("sfxOffButton", &AudioManager::sfxOffButton);
    type.Field("musics", &AudioManager::musics);
}

void AudioManager::OnWake()
{
    instance = this;
    musicOnButton->OnClick.Add(*this, &AudioManager::SetMusicOn);
    musicOffButton->OnClick.Add(*this, &AudioManager::SetMusicOff);
    sfxOnButton->OnClick.Add(*this, &AudioManager::SetSFXOn);
    sfxOffButton->OnClick.Add(*this, &AudioManager::SetSFXOff);
    // Without these two calls the buses and buttons would ignore the saved choice until the first
    // click. The preference is written back with the state just read.
    SetMusic(kMusic.IsOn());
    SetSFX(kSounds.IsOn());
}

// The id is an index into musics. All tracks are stopped first, so two never play together, and
// choosing the current one switches it off and on again.
void AudioManager::SwitchMusic(int id)
{
    for (const Ref<Node>& music : musics) {
        music->SetActive(false);
    }
    At(musics, id)->SetActive(true);
}

void AudioManager::SetMusic(bool on)
{
    kMusic.Switch(on, *musicOnButton, *musicOffButton);
}

void AudioManager::SetSFX(bool on)
{
    kSounds.Switch(on, *sfxOnButton, *sfxOffButton);
}
