#pragma once
// Sound clips as assets. A clip knows its name, length and format; clips read
// from WAV content also keep their sample bytes. Nothing is decoded or played
// here: sources (Audio.h) only need the length.
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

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

    float length() const { return length_; }
    // Sample frames (one sample per channel each).
    std::int64_t samples() const { return samples_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    int bitsPerSample() const { return bitsPerSample_; }
    // The raw sample bytes of a WAV clip; empty for clips made by length.
    const std::vector<std::uint8_t>& data() const { return data_; }

private:
    float length_ = 0.f;
    std::int64_t samples_ = 0;
    int channels_ = 1;
    int frequency_ = 44100;
    int bitsPerSample_ = 16;
    std::vector<std::uint8_t> data_;
};

}  // namespace engine
