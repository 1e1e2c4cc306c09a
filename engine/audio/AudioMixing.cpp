/*
 * Keeps a list of voices and mixes them into stereo floats. The back end calls add and remove
 * voices, and OnFrame brings their gain, speed and hold state up to date; Mix reads these, moves
 * the positions on and marks finished voices for the next OnFrame to remove. A mutex guards the
 * voice list between the two sides. The cache of decoded clips is used without it, so Mix must not
 * touch that cache.
 */
#include "engine/audio/AudioMixing.h"

#include <algorithm>
#include <cmath>

namespace engine {

MixingBackend::MixingBackend(int outputRate) : outputRate_(outputRate > 0 ? outputRate : 44100) {}

std::shared_ptr<const MixingBackend::Samples> MixingBackend::SamplesOf(const AudioClip& clip) {
    std::erase_if(decoded_, [](const auto& entry) { return !entry.first; });
    for (const auto& [handle, samples] : decoded_)
        if (handle.Get() == &clip) return samples;
    auto samples = std::make_shared<Samples>();
    samples->data = clip.DecodeSamples();
    samples->channels = std::max(clip.channels(), 1);
    samples->frequency = clip.frequency();
    samples->frames = static_cast<std::int64_t>(samples->data.size()) / samples->channels;
    decoded_.emplace_back(Handle<AudioClip>(const_cast<AudioClip*>(&clip)), samples);
    return samples;
}

void MixingBackend::Refresh(Voice& voice, const AudioSource& source) const {
    voice.gain = source.EffectiveVolume() * voice.volumeScale;
    const double rate = voice.samples ? voice.samples->frequency : outputRate_;
    // A 22050 Hz clip on a 44100 Hz output at pitch 1 moves 0.5 clip frames per output frame. A
    // negative pitch counts as 0, which makes Mix pass the voice over.
    voice.step = rate / outputRate_ * std::max(source.pitch, 0.f);
    voice.held = (Audio::pause() && !source.ignoreListenerPause) || (!voice.oneShot && source.isPaused());
    if (!voice.oneShot) voice.loop = source.loop;
}

void MixingBackend::OnPlay(const AudioSource& source, const AudioClip& clip) {
    // Decoding is done before the lock is taken, so the first play of a clip does not keep Mix
    // waiting.
    Voice voice{.source = &source, .clip = clip.name(), .samples = SamplesOf(clip)};
    Refresh(voice, source);
    std::lock_guard lock(mutex_);
    // A source has at most one clip voice, so a restart replaces it while its one-shots play on.
    std::erase_if(voices_, [&](const Voice& v) { return v.source == &source && !v.oneShot; });
    voices_.push_back(std::move(voice));
}

void MixingBackend::OnOneShot(const AudioSource& source, const AudioClip& clip, float volumeScale) {
    Voice voice{.source = &source, .clip = clip.name(), .samples = SamplesOf(clip), .oneShot = true};
    voice.volumeScale = volumeScale;
    Refresh(voice, source);
    std::lock_guard lock(mutex_);
    voices_.push_back(std::move(voice));
}

void MixingBackend::OnStop(const AudioSource& source) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [&](const Voice& v) { return v.source == &source; });
}

void MixingBackend::OnPause(const AudioSource& source, bool paused) {
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_)
        if (v.source == &source && !v.oneShot) v.held = paused || (Audio::pause() && !source.ignoreListenerPause);
}

void MixingBackend::OnFrame(const std::vector<AudioSource*>& sources) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [&](Voice& v) {
        // The pointer is looked up among the live sources before it is followed, since its source
        // may be destroyed by now.
        const auto live = std::find(sources.begin(), sources.end(), v.source);
        // A source that is gone, or that stopped by itself at its clip's end.
        if (live == sources.end()) return true;
        if (!v.oneShot && !(*live)->isPlaying() && !(*live)->isPaused()) return true;
        Refresh(v, **live);
        return v.ended;
    });
}

void MixingBackend::Mix(float* out, int frames) {
    if (!out || frames <= 0) return;
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.f);
    std::lock_guard lock(mutex_);
    for (Voice& v : voices_) {
        // A voice passed over keeps its position, so it goes on from there once its hold ends.
        if (v.held || v.ended || !v.samples || v.samples->frames == 0 || v.step <= 0.0) continue;
        const Samples& s = *v.samples;
        const auto length = static_cast<double>(s.frames);
        for (int i = 0; i < frames; ++i) {
            if (v.position >= length) {
                if (!v.loop) {
                    v.ended = true;
                    break;
                }
                // The remainder keeps the overshoot, so a loop stays in time: with 100 frames,
                // position 100.5 wraps to 0.5.
                v.position = std::fmod(v.position, length);
            }
            const auto at = static_cast<std::int64_t>(v.position);
            // Position 2.25 gives a value a quarter of the way from frame 2 to frame 3. On the
            // last frame a looping clip blends towards its first, and others hold the last value.
            const std::int64_t next = at + 1 < s.frames ? at + 1 : (v.loop ? 0 : at);
            const auto t = static_cast<float>(v.position - static_cast<double>(at));
            const auto sample = [&](std::int64_t frame, int channel) {
                return s.data[static_cast<std::size_t>(frame * s.channels + std::min(channel, s.channels - 1))];
            };
            for (int c = 0; c < 2; ++c) {
                const float value = sample(at, c) + (sample(next, c) - sample(at, c)) * t;
                out[2 * i + c] += value * v.gain;
            }
            v.position += v.step;
        }
    }
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
}

std::vector<MixingBackend::VoiceInfo> MixingBackend::Voices() const {
    std::lock_guard lock(mutex_);
    std::vector<VoiceInfo> out;
    for (const Voice& v : voices_)
        if (!v.ended) out.push_back({v.clip, v.gain, v.oneShot, v.held});
    return out;
}

}  // namespace engine
