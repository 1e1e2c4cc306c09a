/*
 * Keeps the playback clock of the audio sources and tells the back end what happens to them.
 * Sources and listeners enter the global lists in their constructors and leave in their
 * destructors. Play, Pause, Stop and PlayOneShot change the source's state first and then notify
 * the back end; Audio::Advance moves the clocks by the frame time, ends or loops clips, and hands
 * over the whole source list through OnFrame.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace engine {
namespace {

struct AudioState {
    bool pause = false;
    float volume = 1.f;
    std::shared_ptr<AudioBackend> backend;
    // Neither list owns its objects; the pointers stay valid because each destructor unregisters.
    std::vector<AudioSource*> sources;
    std::vector<AudioListener*> listeners;
};

AudioState& AudioGlobals() {
    static AudioState s;
    return s;
}

// Used when no back end is set, so callers of Audio::backend need no null test.
AudioBackend& Silent() {
    static AudioBackend silent;
    return silent;
}

// A chain longer than this is a cycle made through the public parent field.
constexpr int kMaxGroupDepth = 64;
// Frame times add up with rounding: a clip this close to its end has ended.
constexpr double kEndEpsilon = 1e-5;

}  // namespace

// ---- groups and mixers ----

float AudioMixerGroup::EffectiveVolume() const {
    // Multiplies the volumes up the parent chain: 0.5 under a parent at 0.5 gives 0.25. One muted
    // ancestor silences the group, and a negative volume counts as 0.
    float v = 1.f;
    const AudioMixerGroup* g = this;
    for (int depth = 0; g && depth < kMaxGroupDepth; ++depth) {
        if (g->mute) return 0.f;
        v *= std::max(g->volume, 0.f);
        g = g->parent.Get();
    }
    return v;
}

// -20 dB gives 0.1, 0 dB gives 1 and +20 dB gives 10; there is no upper limit.
void AudioMixerGroup::SetVolumeDecibels(float decibels) { volume = std::pow(10.f, decibels / 20.f); }

// The logarithm of 0 is minus infinity, so silence reads as -80 instead.
float AudioMixerGroup::volumeDecibels() const { return volume > 0.f ? 20.f * std::log10(volume) : -80.f; }

// Null for an empty or repeated name or an unknown parent. Without a parent name the group goes
// under the first one, which is therefore the root. Groups are held by unique_ptr, so returned
// pointers survive growth of the vector.
AudioMixerGroup* AudioMixer::AddGroup(std::string groupName, std::string_view parentName) {
    if (groupName.empty() || FindGroup(groupName)) return nullptr;
    AudioMixerGroup* parent = nullptr;
    if (!parentName.empty()) {
        parent = FindGroup(parentName);
        if (!parent) return nullptr;
    } else if (!groups_.empty()) {
        parent = groups_.front().get();
    }
    groups_.push_back(std::make_unique<AudioMixerGroup>(std::move(groupName), parent));
    return groups_.back().get();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view groupName) const {
    for (auto& g : groups_)
        if (g->name() == groupName) return g.get();
    return nullptr;
}

std::unique_ptr<AudioMixer> AudioMixer::FromJson(const nlohmann::json& json, const std::string& where) {
    auto fail = [&](const std::string& why) { throw std::runtime_error("AudioMixer \"" + where + "\": " + why); };
    if (!json.is_object() || !json.contains("groups") || !json["groups"].is_array()) fail("no \"groups\" array");
    auto mixer = std::make_unique<AudioMixer>(where);
    std::size_t index = 0;
    for (const auto& g : json["groups"]) {
        const std::string at = "group " + std::to_string(index++);
        if (!g.is_object() || !g.contains("name") || !g["name"].is_string()) fail(at + " has no \"name\"");
        const std::string parent = g.value("parent", std::string());
        // AddGroup finds only groups already added, so a parent must be listed before its
        // children.
        AudioMixerGroup* group = mixer->AddGroup(g["name"].get<std::string>(), parent);
        if (!group) fail(at + " (\"" + g["name"].get<std::string>() + "\") repeats a name or names an unknown parent");
        if (g.contains("volume")) {
            if (!g["volume"].is_number()) fail(at + " \"volume\" is not a number");
            group->volume = g["volume"].get<float>();
        }
        if (g.contains("mute")) {
            if (!g["mute"].is_boolean()) fail(at + " \"mute\" is not a boolean");
            group->mute = g["mute"].get<bool>();
        }
    }
    return mixer;
}

// ---- sources ----

AudioSource::AudioSource() { Audio::Register(this); }

// Copies the settings but not the playback state, so a copy of a playing source does not start out
// playing. A new setting must be added here by hand.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      mute(other.mute),
      playOnAwake(other.playOnAwake),
      spatialBlend(other.spatialBlend),
      minDistance(other.minDistance),
      maxDistance(other.maxDistance),
      ignoreListenerPause(other.ignoreListenerPause),
      outputAudioMixerGroup(other.outputAudioMixerGroup) {
    Audio::Register(this);
}

AudioSource::~AudioSource() { Audio::Unregister(this); }

bool AudioSource::CanStart(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Log::Warning(std::string("AudioSource: cannot ") + what + " on a disabled source (\"" +
                 (gameObject() ? gameObject()->name() : name()) + "\")");
    return false;
}

void AudioSource::Play() {
    AudioClip* c = clip.Get();
    if (!c || !CanStart("play")) return;
    // On a paused source Play resumes where it was; on one already playing it starts again from 0.
    if (paused_) {
        UnPause();
        return;
    }
    playing_ = true;
    time_ = 0.0;
    // Advance skips this frame, so the clip is not charged for time that passed before it began.
    startFrame_ = Time::frameCount();
    ++playCount_;
    Audio::backend().OnPlay(*this, *c);
}

void AudioSource::Pause() {
    // With only one-shots sounding this does nothing, because `playing_` is false.
    if (!playing_ || paused_) return;
    paused_ = true;
    Audio::backend().OnPause(*this, true);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    Audio::backend().OnPause(*this, false);
}

void AudioSource::Stop() {
    // Sampled before the state is cleared, so the back end hears OnStop only if something was
    // sounding; a second Stop is silent.
    const bool wasSounding = playing_ || !oneShots_.empty();
    playing_ = false;
    paused_ = false;
    time_ = 0.0;
    oneShots_.clear();
    if (wasSounding) Audio::backend().OnStop(*this);
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (!oneShot || !CanStart("play a one-shot")) return;
    // One-shots overlap freely and leave the main clip alone; each counts down its own remaining
    // seconds.
    oneShots_.push_back({oneShot, oneShot->length(), volumeScale});
    Audio::backend().OnOneShot(*this, *oneShot, volumeScale);
}

void AudioSource::SetTime(float seconds) {
    const AudioClip* c = clip.Get();
    const float length = c ? c->length() : 0.f;
    // Without a clip the length is 0, so the time becomes 0; NaN and infinity also become 0.
    time_ = std::clamp(std::isfinite(seconds) ? seconds : 0.f, 0.f, length);
}

float AudioSource::EffectiveVolume() const {
    if (mute) return 0.f;
    float v = std::max(volume, 0.f) * Audio::volume();
    if (const AudioMixerGroup* g = outputAudioMixerGroup.Get()) v *= g->EffectiveVolume();
    const float blend = std::clamp(spatialBlend, 0.f, 1.f);
    const AudioListener* l = Audio::listener();
    // Without an active listener the sound is not attenuated.
    if (blend > 0.f && l && transform() && l->transform()) {
        const float d = glm::distance(transform()->position(), l->transform()->position());
        float attenuation = 1.f;
        // Falls linearly from 1 at minDistance to 0 at maxDistance. With 1 and 11, a distance of 6
        // gives 0.5, and a blend of 0.5 then scales the volume by 1 - 0.5 + 0.5 * 0.5 = 0.75. If
        // maxDistance is not above minDistance, the sound cuts off at maxDistance.
        if (d >= maxDistance) attenuation = 0.f;
        else if (d > minDistance && maxDistance > minDistance)
            attenuation = 1.f - (d - minDistance) / (maxDistance - minDistance);
        v *= 1.f - blend + blend * attenuation;
    }
    return v;
}

void AudioSource::OnEnable() {
    // Runs on each enable, not just the first; OnDisable has stopped the source, so the clip
    // starts from 0.
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Advance(float deltaTime) {
    if (paused_ || (Audio::pause() && !ignoreListenerPause)) return;
    // Pitch scales the clock: 0.5 s at pitch 2 uses up 1 s of clip. At zero or negative pitch the
    // clock stands still.
    const double step = static_cast<double>(deltaTime) * std::max(pitch, 0.f);
    if (step <= 0.0) return;
    // Handled before the main clip's early return, so one-shots run down even when no clip plays.
    if (!oneShots_.empty()) {
        for (auto& s : oneShots_) s.remaining -= step;
        std::erase_if(oneShots_, [](const OneShot& s) { return s.remaining <= kEndEpsilon || !s.clip; });
    }
    if (!playing_ || startFrame_ == Time::frameCount()) return;
    const AudioClip* c = clip.Get();
    if (!c) {  // the clip was unloaded under it
        Stop();
        return;
    }
    time_ += step;
    const double length = c->length();
    if (time_ + kEndEpsilon < length) return;
    if (loop && length > 0.0) {
        // Keeps the overshoot: a 2 s clip at 2.25 continues at 0.25. A time just short of the end,
        // such as 1.999995, survives fmod, so the next line moves it to 0.
        time_ = std::fmod(time_, length);
        if (length - time_ <= kEndEpsilon) time_ = 0.0;
        return;
    }
    Stop();
}

// ---- listener ----

AudioListener::AudioListener() { Audio::Register(this); }
// Written out because the implicit copy constructor would not register the copy.
AudioListener::AudioListener(const AudioListener& other) : Behaviour(other) { Audio::Register(this); }
AudioListener::~AudioListener() { Audio::Unregister(this); }

// ---- global state ----

bool Audio::pause() { return AudioGlobals().pause; }
void Audio::SetPause(bool paused) { AudioGlobals().pause = paused; }
float Audio::volume() { return AudioGlobals().volume; }
// Clamped to 0..1; a non-finite value becomes 0.
void Audio::SetVolume(float value) { AudioGlobals().volume = std::clamp(std::isfinite(value) ? value : 0.f, 0.f, 1.f); }

void Audio::SetBackend(std::shared_ptr<AudioBackend> backend) { AudioGlobals().backend = std::move(backend); }
AudioBackend& Audio::backend() { return AudioGlobals().backend ? *AudioGlobals().backend : Silent(); }

// With several active listeners, the one registered first is used.
AudioListener* Audio::listener() {
    for (AudioListener* l : AudioGlobals().listeners)
        if (l->isActiveAndEnabled()) return l;
    return nullptr;
}

const std::vector<AudioSource*>& Audio::sources() { return AudioGlobals().sources; }

int Audio::playingCount() {
    int n = 0;
    for (const AudioSource* s : AudioGlobals().sources) n += s->isPlaying() ? 1 : 0;
    return n;
}

void Audio::Advance(float deltaTime) {
    auto& sources = AudioGlobals().sources;
    // By index: a back end callback may add sources.
    for (std::size_t i = 0; i < sources.size(); ++i) sources[i]->Advance(deltaTime);
    // Comes after the loop, so the back end sees positions already moved to this frame.
    backend().OnFrame(sources);
}

// The source and listener lists stay: those objects still exist, and a source dropped here would
// no longer be advanced.
void Audio::Reset() {
    AudioState& s = AudioGlobals();
    s.pause = false;
    s.volume = 1.f;
    s.backend.reset();
}

void Audio::Register(AudioSource* source) { AudioGlobals().sources.push_back(source); }
void Audio::Unregister(AudioSource* source) { std::erase(AudioGlobals().sources, source); }
void Audio::Register(AudioListener* listener) { AudioGlobals().listeners.push_back(listener); }
void Audio::Unregister(AudioListener* listener) { std::erase(AudioGlobals().listeners, listener); }

}  // namespace engine
