#pragma once
// More behaviours for UI objects: the application's version on a label, the
// click sound, a scrolling background, a label that faces the camera, and an
// object that survives scene loads.
#include "MorvaneFramework/Fwd.h"
#include "MorvaneFramework/channels/GameInitializer.h"
#include "core/base/Event.h"
#include "engine/Fwd.h"
#include "engine/audio/Audio.h"
#include "engine/scene/GameObject.h"

namespace MorvaneFramework {

// Writes the application's version into its label once, when created.
class UIApplicationVersionCounter : public engine::Behaviour {
public:
    engine::TextLabel* textMesh = nullptr;

protected:
    void Awake() override;
};

// Plays the click sound whenever the UI click channel is raised. Volume
// changes after Init reach the source; the volume at Init is left alone.
class UISound : public engine::Behaviour, public IInitializable {
public:
    UIVoidEventChannel* onClickedEvent = nullptr;
    FloatVariable* volume = nullptr;
    engine::Handle<engine::AudioSource> audioSource;

    static UISound* Instance() { return instance; }

    void Init() override;
    bool IsInitialized() const override { return initialized; }
    void Play();
    void OnVolumeChanged();

protected:
    void OnDestroy() override;

private:
    static inline UISound* instance = nullptr;
    ZEMTFramework::Core::EventSubscription clickSubscription;
    ZEMTFramework::Core::EventSubscription volumeSubscription;
    bool initialized = false;
};

// Scrolls the texture of the raw image on its object by the scaled frame time.
class ImageScroller : public engine::Behaviour {
public:
    float _scrollSpeed = 0.1f;
    float _xDirection = 1.f;
    float _yDirection = 1.f;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Handle<engine::RawImage> _image;
};

// Faces the way the main camera faces, after every frame's updates.
class BillboardText : public engine::Behaviour {
public:
    engine::Handle<engine::Camera> mainCamera;

protected:
    void OnEnable() override;
    void LateUpdate() override;
};

// Marks an object to survive scene loads. Scene loads here destroy only the
// roots the loaded scene made, so there is nothing to do.
class Singletoner : public engine::Behaviour {};

}  // namespace MorvaneFramework
