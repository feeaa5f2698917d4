#include "engine/audio/speaker.h"

#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {
namespace {

constexpr int kBufferFrames = 1024; ///< 23 ms.

void Feed(void* mixer, Uint8* stream, int bytes)
{
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<std::int16_t*>(stream), bytes / sizeof(std::int16_t)});
}

} // namespace

Speaker::Speaker(Mixer& mixer)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw Error(SDL_GetError());
    }
    // No change of format is allowed: SDL converts to whatever the device wants.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
        const std::string cause = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw Error(cause);
    }
    // The library's own channels can neither change pitch nor limit their sum.
    Mix_HookMusic(&Feed, &mixer);
}

Speaker::~Speaker()
{
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace engine
