/*
 * Keeps audio sources at the value of a float variable. Init or OnEnable applies the present value
 * and subscribes, later changes run the same handler, and OnDestroy or OnDisable unsubscribes,
 * because the handlers capture a raw this pointer.
 */
#include "MorvaneFramework/app/MusicManager.h"

namespace MorvaneFramework {

void MusicManager::Init() {
    // Scene loads keep the manager: the engine layer unloads nothing that
    // the game did not destroy itself.
    instance = this;
    if (!source) source = gameObject()->GetComponent<engine::AudioSource>();
    if (volume) {
        OnVolumeChanged();
        // The subscription already held keeps a repeated Init from adding a second handler.
        if (!subscription) subscription = volume->OnValueChanged.Subscribe([this] { OnVolumeChanged(); });
    }
    initialized = true;
}

void MusicManager::OnVolumeChanged() {
    if (engine::AudioSource* s = source.Get(); s && volume) s->volume = volume->Value();
}

void MusicManager::Play() {
    if (engine::AudioSource* s = source.Get()) s->Play();
}

void MusicManager::Stop() {
    if (engine::AudioSource* s = source.Get()) s->Stop();
}

void MusicManager::OnDestroy() {
    if (volume && subscription) volume->OnValueChanged.Unsubscribe(subscription);
    subscription = {};
    // A later manager may have taken the slot in its own Init, so only the current holder clears
    // it.
    if (instance == this) instance = nullptr;
}

void VolumeChanger::Refresh() {
    if (engine::AudioSource* s = source.Get(); s && volume) s->volume = volume->Value();
}

void VolumeChanger::OnEnable() {
    if (volume && !subscription) subscription = volume->OnValueChanged.Subscribe([this] { Refresh(); });
    // Catches up with changes made while the component was disabled.
    Refresh();
}

void VolumeChanger::OnDisable() {
    if (volume && subscription) volume->OnValueChanged.Unsubscribe(subscription);
    subscription = {};
}

}  // namespace MorvaneFramework
