#pragma once
// A back end that mixes what the sources play into stereo samples: each
// played clip and one-shot is a voice, heard at its source's effective
// volume (volume, mixer groups, global volume, mute, distance) and pitch,
// held under the global pause (unless the source ignores it) and while its
// source is paused. The main thread tells the mixer what plays (the back
// end calls; OnFrame takes each frame's volumes and pauses); Mix, called by
// the sound device's thread or by a test, reads only what it was told.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace engine {

class MixingBackend : public AudioBackend {
public:
    explicit MixingBackend(int outputRate = 44100);

    void OnPlay(const AudioSource& source, const AudioClip& clip) override;
    void OnOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale) override;
    void OnStop(const AudioSource& source) override;
    void OnPause(const AudioSource& source, bool paused) override;
    void OnFrame(const std::vector<AudioSource*>& sources) override;

    // Writes `frames` stereo frames (left, right, interleaved, -1..1) at the
    // output rate, and moves the voices on by as much.
    void Mix(float* out, int frames);
    int outputRate() const { return outputRate_; }

    // What sounds now: a clip's name, its gain, whether it is a one-shot and
    // whether it is held (paused).
    struct VoiceInfo {
        std::string clip;
        float gain = 0.f;
        bool oneShot = false;
        bool held = false;
    };
    std::vector<VoiceInfo> Voices() const;

private:
    struct Samples {
        std::vector<float> data;
        int channels = 1;
        int frequency = 44100;
        std::int64_t frames = 0;
    };
    struct Voice {
        const AudioSource* source = nullptr;  // compared only, on the main thread
        std::string clip;
        std::shared_ptr<const Samples> samples;
        double position = 0.0;  // in clip frames
        bool oneShot = false;
        bool loop = false;
        bool held = false;
        bool ended = false;
        float volumeScale = 1.f;
        float gain = 0.f;
        double step = 1.0;  // clip frames per output frame
    };
    std::shared_ptr<const Samples> SamplesOf(const AudioClip& clip);
    void Refresh(Voice& voice, const AudioSource& source) const;

    const int outputRate_;
    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    // Decoded clips, by clip; a clip that is gone drops out.
    std::vector<std::pair<Handle<AudioClip>, std::shared_ptr<const Samples>>> decoded_;
};

}  // namespace engine
