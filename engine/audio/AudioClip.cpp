/*
 * Builds sound clips in memory and turns their stored bytes back into floats. A clip comes from a
 * bare length, a WAV image or float samples; the last two also fill the byte store, and decoding
 * reads the bit depth and float flag kept beside it to tell the sample layout. Bad WAV input
 * throws, while unusable numbers given to the other two fall back to defaults.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// The caller must have checked that four bytes are there, as nothing here tests the bounds. Each
// byte is widened to unsigned before its shift, so a high top byte never reaches the sign bit of
// an int.
std::uint32_t ReadU32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t ReadU16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
bool Tag(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
    return std::memcmp(b.data() + at, tag, 4) == 0;
}

constexpr std::uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;

}  // namespace

std::unique_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds, int channels, int frequency) {
    auto clip = std::make_unique<AudioClip>(std::move(name));
    clip->frequency_ = frequency > 0 ? frequency : 44100;
    clip->channels_ = channels > 0 ? channels : 1;
    // A NaN, infinite or negative length becomes 0. Half a second at 22050 Hz gives 11025 frames.
    clip->length_ = lengthSeconds > 0.f && std::isfinite(lengthSeconds) ? lengthSeconds : 0.f;
    clip->samples_ = static_cast<std::int64_t>(std::llround(static_cast<double>(clip->length_) * clip->frequency_));
    return clip;
}

std::unique_ptr<AudioClip> AudioClip::FromWav(std::string name, std::span<const std::uint8_t> bytes) {
    auto fail = [](const std::string& why) { throw AudioClipFormatError("WAV: " + why); };
    if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE")) fail("not a RIFF/WAVE file");

    bool haveFormat = false;
    std::uint16_t format = 0, channels = 0, blockAlign = 0, bits = 0;
    std::uint32_t rate = 0;
    std::size_t at = 12;
    // A chunk starts with a four-byte tag and a four-byte size, so eight bytes must be left before
    // either is read.
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = ReadU32(bytes, at + 4);
        const std::size_t body = at + 8;
        const std::size_t available = bytes.size() - body;
        if (Tag(bytes, at, "fmt ")) {
            if (size < 16 || available < 16) fail("the \"fmt \" chunk is too short");
            format = ReadU16(bytes, body);
            channels = ReadU16(bytes, body + 2);
            rate = ReadU32(bytes, body + 4);
            blockAlign = ReadU16(bytes, body + 12);
            bits = ReadU16(bytes, body + 14);
            // The extensible format keeps the real sample format in the first two bytes of its
            // subformat field, at offset 24. When the chunk is too short for it, the format stays
            // 0xFFFE and is refused at the data chunk.
            if (format == kExtensible && size >= 26 && available >= 26) format = ReadU16(bytes, body + 24);
            haveFormat = true;
        } else if (Tag(bytes, at, "data")) {
            if (!haveFormat) fail("the \"data\" chunk comes before \"fmt \"");
            if (format != kPcm && format != kFloat) fail("unsupported sample format " + std::to_string(format));
            if (channels == 0 || rate == 0 || bits == 0 || blockAlign == 0) fail("the format has a zero field");
            // Decoding steps over whole samples with no gaps, so a frame must be exactly that big:
            // 16-bit stereo needs 2 * 2 = 4 bytes. The zero checks before this also guard the
            // divisions by blockAlign and rate below.
            if (blockAlign != channels * ((bits + 7) / 8)) fail("the block size does not match channels and bits");
            if (format == kFloat && bits != 32 && bits != 64)
                fail("float samples of " + std::to_string(bits) + " bits");
            if (size > available) fail("the \"data\" chunk is truncated");
            auto clip = std::make_unique<AudioClip>(std::move(name));
            clip->channels_ = channels;
            clip->frequency_ = static_cast<int>(rate);
            clip->bitsPerSample_ = bits;
            clip->floatSamples_ = format == kFloat;
            clip->samples_ = size / blockAlign;
            clip->length_ = static_cast<float>(static_cast<double>(clip->samples_) / rate);
            clip->data_.assign(bytes.begin() + static_cast<std::ptrdiff_t>(body),
                               bytes.begin() + static_cast<std::ptrdiff_t>(body + size));
            return clip;
        }
        // A chunk that claims more than is left ends the search, and the call then fails for the
        // chunk it did not find.
        if (size > available) break;
        at = body + size + (size & 1u);  // chunks are padded to an even size
    }
    fail(haveFormat ? "no \"data\" chunk" : "no \"fmt \" chunk");
    return nullptr;
}

std::unique_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::span<const float> samples, int channels,
                                                  int frequency) {
    auto clip = std::make_unique<AudioClip>(std::move(name));
    clip->channels_ = channels > 0 ? channels : 1;
    clip->frequency_ = frequency > 0 ? frequency : 44100;
    clip->bitsPerSample_ = 16;
    // Integer division drops an incomplete last frame: 5 samples in 2 channels give 2 frames,
    // stored in 8 bytes.
    clip->samples_ = static_cast<std::int64_t>(samples.size()) / clip->channels_;
    clip->length_ = static_cast<float>(static_cast<double>(clip->samples_) / clip->frequency_);
    clip->data_.resize(static_cast<std::size_t>(clip->samples_ * clip->channels_) * 2);
    for (std::size_t i = 0; i < clip->data_.size() / 2; ++i) {
        // The finite test comes first because a clamp lets NaN through to lround; an infinity
        // becomes silence too, not full level. A sample of 0.5 becomes 16384, stored as 0x00 0x40.
        const float v = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.f, 1.f) : 0.f;
        const auto s16 = static_cast<std::int16_t>(std::lround(v * 32767.f));
        clip->data_[2 * i] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(s16) & 0xFF);
        clip->data_[2 * i + 1] = static_cast<std::uint8_t>(static_cast<std::uint16_t>(s16) >> 8);
    }
    return clip;
}

std::vector<float> AudioClip::DecodeSamples() const {
    const int bytes = (bitsPerSample_ + 7) / 8;
    if (data_.empty() || bytes <= 0) return {};
    const std::size_t count = data_.size() / static_cast<std::size_t>(bytes);
    std::vector<float> out(count);
    const std::uint8_t* d = data_.data();
    for (std::size_t i = 0; i < count; ++i, d += bytes) {
        float v = 0.f;
        if (floatSamples_ && bytes == 4) {
            float f;
            std::memcpy(&f, d, 4);
            v = f;
        } else if (floatSamples_ && bytes == 8) {
            double f;
            std::memcpy(&f, d, 8);
            v = static_cast<float>(f);
        } else if (bytes == 1) {
            v = (static_cast<float>(d[0]) - 128.f) / 128.f;  // 8-bit PCM is unsigned
        } else {
            // Little-endian signed integer of `bytes` bytes: the top two bytes carry enough.
            std::uint32_t x = 0;
            // The sample is shifted to the top of 32 bits, which puts its sign bit in place and
            // lets one divisor serve 2, 3 and 4 bytes. The bytes 0x00 0x40 give 0x40000000, which
            // is 0.5.
            for (int b = 0; b < bytes && b < 4; ++b) x |= static_cast<std::uint32_t>(d[bytes - 1 - b]) << (24 - 8 * b);
            v = static_cast<float>(static_cast<std::int32_t>(x)) / 2147483648.f;
        }
        out[i] = std::isfinite(v) ? std::clamp(v, -1.f, 1.f) : 0.f;
    }
    return out;
}

}  // namespace engine
