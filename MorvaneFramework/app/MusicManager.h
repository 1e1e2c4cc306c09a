#pragma once
// The framework's music player: one audio source whose loudness follows a
// volume variable; and VolumeChanger, which makes any source follow one.
#include "MorvaneFramework/channels/GameInitializer.h"
#include "MorvaneFramework/variables/Variables.h"
#include "core/base/Event.h"
#include "engine/audio/Audio.h"
#include "engine/scene/GameObject.h"

namespace MorvaneFramework {

class MusicManager : public engine::Behaviour, public IInitializable {
public:
    // Taken from the same object when not set.
    engine::Handle<engine::AudioSource> source;
    FloatVariable* volume = nullptr;

    static MusicManager* Instance() { return instance; }

    void Init() override;
    bool IsInitialized() const override { return initialized; }
    void OnVolumeChanged();
    void Play();
    void Stop();
    void OnDestroy() override;

private:
    static inline MusicManager* instance = nullptr;
    ZEMTFramework::Core::EventSubscription subscription;
    bool initialized = false;
};

class VolumeChanger : public engine::Behaviour {
public:
    engine::Handle<engine::AudioSource> source;
    FloatVariable* volume = nullptr;

    void Refresh();
    void OnEnable() override;
    void OnDisable() override;

private:
    ZEMTFramework::Core::EventSubscription subscription;
};

}  // namespace MorvaneFramework
