#pragma once
// The sound card, through SDL2's audio: the default output, fed on SDL's
// audio thread from a mixing back end. Headless runs open none.
#include <memory>

#include "engine/audio/AudioMixing.h"

namespace engine {

class AudioDevice {
public:
    // Opens the default output and makes `mixer` the audio back end. Null,
    // with one log line, when no device opens (no sound card, a driver that
    // has none): the game then stays silent.
    static std::unique_ptr<AudioDevice> Open(std::shared_ptr<MixingBackend> mixer);
    // Puts the silent back end back and closes the device.
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

private:
    AudioDevice() = default;
    std::shared_ptr<MixingBackend> mixer_;
    unsigned device_ = 0;
};

}  // namespace engine
