#pragma once
// Sound clips as assets. A clip knows its name, length and format; clips read
// from WAV content or made from samples also keep their sample bytes, which
// a mixing back end decodes (AudioMixing.h). Sources (Audio.h) only need the
// length.
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/Object.h"

namespace engine {

class AudioClipFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AudioClip : public Object {
public:
    AudioClip() = default;
    explicit AudioClip(std::string name) : Object(std::move(name)) {}

    // A clip of `lengthSeconds` without sample data (at `frequency` Hz).
    static std::unique_ptr<AudioClip> Create(std::string name, float lengthSeconds, int channels = 1,
                                             int frequency = 44100);
    // Reads a RIFF/WAVE image (PCM of 8 to 32 bits, or 32/64-bit float).
    // Throws AudioClipFormatError naming what is wrong.
    static std::unique_ptr<AudioClip> FromWav(std::string name, std::span<const std::uint8_t> bytes);
    // A clip made from a small description instead of a recording: voices of
    // notes on simple waves, mixed into one clip at load.
    //
    //   {"rate": 22050, "repeat": 1, "voices": [
    //      {"wave": "square", "volume": 0.3, "attack": 0.005, "decay": 0.2,
    //       "notes": "E6:0.06 B6:0.12 -:0.05 C5>C4:0.3"}]}
    //
    // A note is PITCH:SECONDS; PITCH is a name and octave (C4, F#5, Bb3), a
    // frequency in Hz, "-" for a rest, or FROM>TO for a glide. Waves: sine,
    // square, triangle, saw, noise. "attack" fades each note in; "decay" is the
    // time its level takes to fall to a third (0 or absent: held); every note
    // ends with a short fade so notes do not click. "repeat" plays the voices'
    // notes that many times; the clip is as long as the longest voice.
    // Throws std::runtime_error naming `where` and the bad field. Body in
    // AudioSynth.cpp.
    static std::unique_ptr<AudioClip> Synthesize(std::string name, const nlohmann::json& description,
                                                 const std::string& where);
    // A clip of interleaved samples (-1..1, clipped), kept as 16-bit PCM.
    static std::unique_ptr<AudioClip> FromSamples(std::string name, std::span<const float> samples, int channels,
                                                  int frequency);

    float length() const { return length_; }
    // Sample frames (one sample per channel each).
    std::int64_t samples() const { return samples_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    int bitsPerSample() const { return bitsPerSample_; }
    // The raw sample bytes of a WAV clip; empty for clips made by length.
    const std::vector<std::uint8_t>& data() const { return data_; }
    // Whether data() holds floating-point samples (else integer PCM).
    bool floatSamples() const { return floatSamples_; }
    // The samples as -1..1 floats, interleaved; empty without sample data.
    std::vector<float> DecodeSamples() const;

private:
    float length_ = 0.f;
    std::int64_t samples_ = 0;
    int channels_ = 1;
    int frequency_ = 44100;
    int bitsPerSample_ = 16;
    bool floatSamples_ = false;
    std::vector<std::uint8_t> data_;
};

}  // namespace engine
