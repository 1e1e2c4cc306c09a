#include "engine/audio/AudioDevice.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include <SDL.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

void FeedDevice(void* mixer, Uint8* stream, int bytes) {
    static_cast<MixingBackend*>(mixer)->Mix(reinterpret_cast<float*>(stream),
                                            bytes / static_cast<int>(2 * sizeof(float)));
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(std::shared_ptr<MixingBackend> mixer) {
    if (!mixer) return nullptr;
    // A window without a display (SDL's offscreen or dummy video) has no one
    // to listen either, unless an audio driver is asked for by name; probing
    // the sound stack there only fills the console.
    const char* video = std::getenv("SDL_VIDEODRIVER");
    const char* audio = std::getenv("SDL_AUDIODRIVER");
    if (video && (std::string_view(video) == "offscreen" || std::string_view(video) == "dummy") &&
        (!audio || !*audio)) {
        Log::Info(std::string("[Audio] no sound device under the ") + video + " video driver; the game plays silent");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("[Audio] no sound device (") + SDL_GetError() + "); the game plays silent");
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = mixer->outputRate();
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = FeedDevice;
    want.userdata = mixer.get();
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to what the card takes.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) {
        Log::Info(std::string("[Audio] no sound device (") + SDL_GetError() + "); the game plays silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<AudioDevice> device(new AudioDevice());
    device->mixer_ = std::move(mixer);
    device->device_ = id;
    Audio::SetBackend(device->mixer_);
    SDL_PauseAudioDevice(id, 0);
    Log::Info(std::string("[Audio] sound on ") + SDL_GetCurrentAudioDriver() + ", " + std::to_string(have.freq) +
              " Hz");
    return device;
}

AudioDevice::~AudioDevice() {
    if (&Audio::backend() == mixer_.get()) Audio::SetBackend(nullptr);
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
