#pragma once
// Sound: sources that play clips on scene objects, one listener, mixer-style
// groups and the global pause and volume. The back end is silent unless one
// is set: sources keep their play state and time (advanced with game time at
// the end of every frame), so headless runs and tests need no sound device.
//
// Playing time: a source started during a frame starts counting on the next
// frame; every frame it advances by the scaled frame time times its pitch.
// A clip that reaches its end stops the source unless it loops. Under the
// global pause sources keep their state (isPlaying stays true) but their time
// stands still, except for those that ignore the listener pause.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Fwd.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"

namespace engine {

// A group sources play through; its volume multiplies theirs, and so does
// every parent's. Volumes are linear (0..1 and above); decibels convert.
class AudioMixerGroup : public Object {
public:
    AudioMixerGroup() = default;
    explicit AudioMixerGroup(std::string name, AudioMixerGroup* parentGroup = nullptr)
        : Object(std::move(name)), parent(parentGroup) {}

    float volume = 1.f;
    bool mute = false;
    Handle<AudioMixerGroup> parent;

    // The product of the volumes up the chain; 0 when any group is muted.
    float EffectiveVolume() const;
    void SetVolumeDecibels(float decibels);
    float volumeDecibels() const;
};

// A set of named groups, from content or code. The first group is the root
// ("Master" by convention) that groups without a parent hang under.
class AudioMixer : public Object {
public:
    AudioMixer() = default;
    explicit AudioMixer(std::string name) : Object(std::move(name)) {}
    AudioMixer(const AudioMixer&) = delete;

    // {"groups": [{"name": "Master"}, {"name": "Music", "parent": "Master", "volume": 0.6}]}
    // Throws std::runtime_error naming `where` and the bad field.
    static std::unique_ptr<AudioMixer> FromJson(const nlohmann::json& json, const std::string& where);

    // Adds a group under `parentName` (or under the root; the first group is
    // the root). Null when the name is taken or the parent is unknown.
    AudioMixerGroup* AddGroup(std::string groupName, std::string_view parentName = {});
    AudioMixerGroup* FindGroup(std::string_view groupName) const;
    const std::vector<std::unique_ptr<AudioMixerGroup>>& groups() const { return groups_; }

private:
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
};

// Where played sounds would go. The default does nothing (silence); a device
// back end or a test recorder overrides what it needs.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void OnPlay(const AudioSource& /*source*/, const AudioClip& /*clip*/) {}
    virtual void OnOneShot(const AudioSource& /*source*/, const AudioClip& /*clip*/, float /*volumeScale*/) {}
    virtual void OnStop(const AudioSource& /*source*/) {}
    virtual void OnPause(const AudioSource& /*source*/, bool /*paused*/) {}
    // Once a frame, after the sources advanced: a mixing back end reads them here.
    virtual void OnFrame(const std::vector<AudioSource*>& /*sources*/) {}
};

// Plays a clip on its scene object. Disabling the source (or its object)
// stops it; a disabled source does not start.
class AudioSource : public Behaviour {
public:
    AudioSource();
    AudioSource(const AudioSource& other);  // a clone starts stopped
    ~AudioSource() override;

    Handle<AudioClip> clip;
    float volume = 1.f;
    // Speed of play; time advances by frame time x pitch (0 or less holds it).
    float pitch = 1.f;
    bool loop = false;
    bool mute = false;
    // Plays the clip when the source becomes enabled.
    bool playOnAwake = false;
    // 0: plain 2D; 1: fully attenuated by the distance to the listener
    // (linear from minDistance, full volume, to maxDistance, silence).
    float spatialBlend = 0.f;
    float minDistance = 1.f;
    float maxDistance = 500.f;
    // Keeps playing under the global pause (for pause-menu sounds).
    bool ignoreListenerPause = false;
    Handle<AudioMixerGroup> outputAudioMixerGroup;

    // Starts the clip from the beginning (a paused source resumes instead).
    void Play();
    void Pause();
    void UnPause();
    // Stops the clip and every one-shot; time goes back to 0.
    void Stop();
    // Plays `oneShot` over whatever plays, without touching clip or time.
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1.f);

    // True from Play until the clip ends or the source stops or pauses.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    // Seconds into the clip.
    float time() const { return static_cast<float>(time_); }
    void SetTime(float seconds);
    int oneShotsPlaying() const { return static_cast<int>(oneShots_.size()); }
    // Times Play started the clip (resumes not counted).
    int playCount() const { return playCount_; }

    // What a mixer would apply: volume x group chain x global volume x the
    // distance attenuation; 0 when muted.
    float EffectiveVolume() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Audio;
    struct OneShot {
        Handle<AudioClip> clip;
        double remaining;
        float volumeScale;
    };
    void Advance(float deltaTime);
    bool CanStart(const char* what) const;

    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0.0;
    int startFrame_ = -1;
    int playCount_ = 0;
    std::vector<OneShot> oneShots_;
};

// What hears: distances for spatial sources are measured to the first
// enabled listener.
class AudioListener : public Behaviour {
public:
    AudioListener();
    AudioListener(const AudioListener& other);
    ~AudioListener() override;
};

// The global audio state: pause, volume, the back end and the live sources.
class Audio {
public:
    static bool pause();
    static void SetPause(bool paused);
    // Global volume, clamped to 0..1.
    static float volume();
    static void SetVolume(float value);

    // Null restores the silent back end.
    static void SetBackend(std::shared_ptr<AudioBackend> backend);
    static AudioBackend& backend();

    static AudioListener* listener();
    static const std::vector<AudioSource*>& sources();
    static int playingCount();

    // One frame of `deltaTime` seconds of game time; the frame driver calls it.
    static void Advance(float deltaTime);
    // Global state back to the defaults (sources are left alone).
    static void Reset();

private:
    friend class AudioSource;
    friend class AudioListener;
    static void Register(AudioSource* source);
    static void Unregister(AudioSource* source);
    static void Register(AudioListener* listener);
    static void Unregister(AudioListener* listener);
};

}  // namespace engine
