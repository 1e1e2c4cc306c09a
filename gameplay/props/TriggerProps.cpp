/*
 * Handles trigger entries for the props: each handler first checks who entered, by player
 * component or by tag, and ignores everyone else. Crystals also share one static collected flag,
 * which the level-completed event resets.
 */
#include "gameplay/props/TriggerProps.h"

#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/channels/SceneLoader.h"
#include "MorvaneFramework/variables/Variables.h"
#include "engine/render-state/Rendering.h"
#include "gameplay/course/LevelManager.h"
#include "gameplay/player/character/ParkourPlayer.h"

namespace Parkour {
namespace {

// Looks only at the collider's own object, so a collider on a child of the player does not count.
bool IsCoursePlayer(const engine::Component& other) {
    return other.gameObject()->GetComponent<Scripts::ParkourPlayer>() != nullptr;
}

}  // namespace

void Crystal::Awake() {
    // Subscribes before hiding, so a crystal that starts hidden still hears the event that brings
    // it back.
    subscription = LevelManager::LevelCompleted().Subscribe([this] { Restore(); });
    if (_collected) gameObject()->SetActive(false);
}

void Crystal::OnDestroy() {
    LevelManager::LevelCompleted().Unsubscribe(subscription);
    subscription = {};
}

void Crystal::Restore() {
    _collected = false;
    gameObject()->SetActive(true);
}

void Crystal::OnTriggerEnter(engine::Component& other) {
    if (!IsCoursePlayer(other)) return;
    // Shared by every crystal, but those already awake stay visible; the flag is read only in
    // Awake.
    _collected = true;
    gameObject()->SetActive(false);
    if (gemsBalance) gemsBalance->SetValue(gemsBalance->Value() + gemsValue);
}

void GoalDetect::OnTriggerEnter(engine::Component& other) {
    if (!other.gameObject()->CompareTag(BallTag)) return;
    for (const auto& effect : goalEffects)
        if (engine::ParticleSystem* p = effect.Get()) p->Play();
}

void GoalDetect::RemapReferences(const engine::CloneMap& map) {
    for (auto& effect : goalEffects) effect = map.Map(effect.Get());
}

void Portal::OnTriggerEnter(engine::Component& other) {
    if (!IsCoursePlayer(other)) return;
    if (MorvaneFramework::SceneLoader* loader = MorvaneFramework::SceneLoader::Instance())
        loader->LoadScene(_sceneName);
    // Raised even when there is no loader, and always after the load has been requested.
    if (_portalEnteredEvent) _portalEnteredEvent->Invoke();
}

void PopitElement::OnTriggerEnter(engine::Component& other) {
    if (!other.gameObject()->CompareTag(playerTag)) return;
    gameObject()->SetActive(false);
    if (popitActivated) popitActivated->Invoke();
}

}  // namespace Parkour
