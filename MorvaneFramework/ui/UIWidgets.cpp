/*
 * Holds the code of several independent UI behaviours: a version label, a click sound, a scrolling
 * texture and a camera-aligned label. Only the sound has a set-up order: it hears neither clicks
 * nor volume changes until Init has run.
 */
#include "MorvaneFramework/ui/UIWidgets.h"

#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/variables/Variables.h"
#include "engine/app/Application.h"
#include "engine/base/Time.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace MorvaneFramework {

void UIApplicationVersionCounter::Awake() {
    if (!textMesh) textMesh = GetComponent<engine::TextLabel>();
    if (textMesh) textMesh->SetText(engine::Application::version());
}

void UISound::Init() {
    instance = this;
    // The subscription tests let Init run again without playing the sound twice for one click.
    if (onClickedEvent && !clickSubscription) clickSubscription = onClickedEvent->AddListener([this] { Play(); });
    if (volume && !volumeSubscription)
        volumeSubscription = volume->OnValueChanged.Subscribe([this] { OnVolumeChanged(); });
    initialized = true;
}

void UISound::Play() {
    if (engine::AudioSource* source = audioSource.Get()) {
        // Stopped first so that a quick second click starts the sound from the beginning.
        source->Stop();
        source->Play();
    }
}

void UISound::OnVolumeChanged() {
    if (engine::AudioSource* source = audioSource.Get(); source && volume) source->volume = volume->Value();
}

void UISound::OnDestroy() {
    if (onClickedEvent && clickSubscription) onClickedEvent->RemoveListener(clickSubscription);
    if (volume && volumeSubscription) volume->OnValueChanged.Unsubscribe(volumeSubscription);
    clickSubscription = {};
    volumeSubscription = {};
    // A UISound initialised later has taken over the instance, and destroying this one must not
    // clear it.
    if (instance == this) instance = nullptr;
}

void ImageScroller::Awake() { _image = GetComponent<engine::RawImage>(); }

void ImageScroller::Update() {
    engine::RawImage* image = _image.Get();
    if (!image) return;
    const float dt = engine::Time::deltaTime();
    // With the default speed 0.1 and directions 1, a frame of 0.5 s lowers x by 0.05 and raises y
    // by 0.05.
    image->uvRect.x -= _scrollSpeed * _xDirection * dt;
    image->uvRect.y += _scrollSpeed * _yDirection * dt;
}

// The camera is looked up only here, so a change of main camera is picked up at the next enabling.
void BillboardText::OnEnable() { mainCamera = engine::Camera::main(); }

void BillboardText::LateUpdate() {
    engine::Camera* camera = mainCamera.Get();
    if (!camera) return;
    // Copies the camera's rotation instead of aiming at its position, so the label stays parallel
    // to the view.
    transform()->SetRotation(camera->transform()->rotation());
}

}  // namespace MorvaneFramework
