/*
 * Drives the course's interactive props from triggers, collisions and frame updates; every trigger
 * handler here lets only the factory's player through, by way of IsFactoryPlayer. A seat keeps the
 * state of sitting: its trigger leads to SitPlayer, Update watches for a reason to end it, and
 * ReleaseSit undoes pose, parent and control. Both ends raise OnPlayerSitChanged. The lift listens
 * to that event from Awake to OnDestroy and only stores the flag, which its own Update turns into
 * motion. Bots take seats by deactivating them, so the trigger no longer seats the player there.
 */
#include "gameplay/props/InteractiveAreas.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "core/base/Random.h"
#include "core/base/ZEMTDebug.h"
#include "core/helpers/RandomHelpers.h"
#include "engine/audio/Audio.h"
#include "engine/base/Time.h"
#include "engine/physics/Colliders.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/services/ServiceLocator.h"
#include "gameplay/player/body/Body.h"
#include "gameplay/player/movement/Flying.h"
#include "gameplay/player/movement/ICourseFactory.h"
#include "gameplay/player/movement/PlayerAnimator.h"
#include "gameplay/player/movement/PlayerController.h"

namespace Parkour {

using ZEMTFramework::Core::ZEMTDebug;

// Id 0 stands for no player, so nothing matches without a factory or while it gives 0. A true
// result also means ICourseFactory::Current() is not null, which the pose area relies on.
bool IsFactoryPlayer(const engine::Component& other) {
    const ICourseFactory* factory = ICourseFactory::Current();
    const int id = factory ? factory->PlayerInstanceId() : 0;
    return id != 0 && other.gameObject()->GetInstanceID() == id;
}

// --- seat ---

void PlayerSitPlace::RemapReferences(const engine::CloneMap& map) { triggerCollider = map.Map(triggerCollider.Get()); }

// Does nothing once the controller is held. It is called again on entering and on sitting, because
// the factory may not have had its player yet when Start ran.
void PlayerSitPlace::TakePlayer() {
    if (_playerController) return;
    const ICourseFactory* factory = ICourseFactory::Current();
    if (!factory) return;
    _playerAnimator = factory->PlayerComponent<PlayerAnimator>();
    _playerController = factory->PlayerComponent<PlayerController>();
    _flying = factory->PlayerComponent<Flying>();
}

void PlayerSitPlace::Start() {
    if (!triggerCollider) triggerCollider = GetComponent<engine::Collider>();
    TakePlayer();
}

// The flag matters apart from the collider: if this runs before Start has found triggerCollider
// there is nothing to switch off, and OnTriggerEnter still turns the player away.
void PlayerSitPlace::Deactivate() {
    _deactivated = true;
    if (engine::Collider* trigger = triggerCollider.Get()) trigger->SetEnabled(false);
}

void PlayerSitPlace::OnTriggerEnter(engine::Component& other) {
    if (_deactivated || !IsFactoryPlayer(other)) return;
    TakePlayer();
    const Flying* flying = _flying.Get();
    if (_isInArea || _isSitting || _recentlyStoodUp || (flying && flying->IsFlying)) return;
    SitPlayer();
    _isInArea = true;
}

// An exit while sitting is ignored, since placing the player on the seat can itself take them out
// of the trigger.
void PlayerSitPlace::OnTriggerExit(engine::Component& other) {
    if (!IsFactoryPlayer(other) || _isSitting) return;
    _isInArea = false;
}

void PlayerSitPlace::SitPlayer() {
    ZEMTDebug::Log(std::string("sit player"));
    TakePlayer();
    // Control goes first, so that the controller does not steer the player while the animator's
    // transform is placed and parented to the seat.
    if (PlayerController* controller = _playerController.Get()) controller->SetPlayerControl(false);
    if (PlayerAnimator* animator = _playerAnimator.Get()) {
        const PlayerController* controller = _playerController.Get();
        const Body* body = controller ? controller->Body.Get() : nullptr;
        engine::Transform* sitter = animator->transform();
        const glm::vec3 offset = body ? body->GetSittingOffset() : glm::vec3(0.f);
        // Both offsets are added along world axes and do not turn with the seat: a seat at height
        // 1 with offsets of 0.2 and -0.5 puts the sitter at 0.7.
        sitter->SetPositionAndRotation(transform()->position() + playerOffset + offset, transform()->rotation());
        sitter->SetParent(transform(), true);
        animator->SetAnimation(animationId, true);
    }
    // Set before the event, so a listener that asks IsSitting already gets the new state.
    _isSitting = true;
    OnPlayerSitChanged.Raise(true);
    RecentlySit().Forget();
}

void PlayerSitPlace::ReleaseSit() {
    ZEMTDebug::Log(std::string("release sit player"));
    if (PlayerAnimator* animator = _playerAnimator.Get()) {
        animator->SetAnimation(animationId, false);
        engine::Transform* sitter = animator->transform();
        sitter->SetParent(nullptr, true);
        // The identity rotation drops the seat's turn, which the sitter would otherwise keep after
        // leaving it.
        sitter->SetRotation(glm::quat(1, 0, 0, 0));
    }
    if (PlayerController* controller = _playerController.Get()) controller->SetPlayerControl(true);
    RecentlyStoodUp().Forget();
    // The player still stands in the trigger after getting up. Keeping this true means they must
    // leave, which clears it in OnTriggerExit, before the seat takes them again.
    _isInArea = true;
    _isSitting = false;
    OnPlayerSitChanged.Raise(false);
}

// For 0.3 seconds Update ignores input, so the movement key still held from walking in does not
// lift the player straight off the seat.
engine::Task<> PlayerSitPlace::RecentlySit() {
    _recentlySit = true;
    co_await engine::Delay(RecentlySitSeconds);
    _recentlySit = false;
}

// For 0.5 seconds OnTriggerEnter refuses the player, even if they have already left the trigger
// and come back.
engine::Task<> PlayerSitPlace::RecentlyStoodUp() {
    _recentlyStoodUp = true;
    co_await engine::Delay(RecentlyStoodUpSeconds);
    _recentlyStoodUp = false;
}

// The jump waits one frame, by which time ReleaseSit has given control back. The controller is
// fetched again after the wait, as it may be gone by then.
engine::Task<> PlayerSitPlace::JumpNextFrame() {
    co_await engine::NextFrame();
    if (PlayerController* controller = _playerController.Get()) controller->Jump();
}

void PlayerSitPlace::Update() {
    if (!_isSitting || _recentlySit) return;
    PlayerController* controller = _playerController.Get();
    const Flying* flying = _flying.Get();
    // Flying is tested first and so wins over movement and jump input of the same frame. SetFlying
    // comes after ReleaseSit, once control has been returned.
    if (flying && flying->IsFlying) {
        ReleaseSit();
        if (controller) controller->SetFlying(true);
    } else if (controller && controller->HasInputAxis()) {
        ReleaseSit();
    } else if (controller && controller->HasJumpInput()) {
        ReleaseSit();
        JumpNextFrame().Forget();
    }
}

// --- bots on seats ---

void FillSitPlacesWithBots::RemapReferences(const engine::CloneMap& map) {
    for (auto& seat : sitPlaces) seat = map.Map(seat.Get());
}

// Shuffling first makes the leading seats a random choice, so the loop only has to walk from the
// front and stop.
void FillSitPlacesWithBots::Start() {
    ::Scripts::Extensions::ListExtensions::Shuffle(sitPlaces);
    const engine::GameObject* prefab = botPrefab.Get();
    const int seats = int(sitPlaces.size());
    for (int index = 0; index < seats; ++index) {
        // The share is drawn again before every seat.
        const int count =
            int(std::floor(ZEMTFramework::Core::Random::Range(minBotsFillRatio, maxBotsFillRatio) * float(seats)));
        // The first draw that does not exceed the index ends the filling. With 10 seats, a draw of
        // 0.34 gives 3 and seats index 0; a next draw of 0.12 gives 1, so index 1 stops the loop
        // with one bot seated.
        if (index >= count) break;
        PlayerSitPlace* seat = sitPlaces[std::size_t(index)].Get();
        if (!seat || !prefab) continue;
        engine::GameObject* bot = engine::Instantiate(*prefab, seat->transform());
        // A template kept switched off in the scene makes switched-off copies.
        if (bot) bot->SetActive(true);
        const Body* body = bot ? bot->GetComponentInChildren<Body>(true) : nullptr;
        if (bot)
            bot->transform()->SetPositionAndRotation(
                seat->transform()->position() + (body ? body->GetSittingOffset() : glm::vec3(0.f)),
                seat->transform()->rotation());
        // Keeps the player from being seated on top of the bot.
        seat->Deactivate();
    }
}

// --- pose area ---

void PlayerAnimationArea::OnTriggerEnter(engine::Component& other) {
    if (!IsFactoryPlayer(other)) return;
    // Current() needs no check of its own here, because IsFactoryPlayer is false without a
    // factory.
    if (PlayerAnimator* animator = ICourseFactory::Current()->PlayerComponent<PlayerAnimator>())
        animator->SetAnimation(animationId, true);
}

void PlayerAnimationArea::OnTriggerExit(engine::Component& other) {
    if (!IsFactoryPlayer(other)) return;
    if (PlayerAnimator* animator = ICourseFactory::Current()->PlayerComponent<PlayerAnimator>())
        animator->SetAnimation(animationId, false);
}

// --- change-character area ---

void ChangeCharacterArea::OnTriggerEnter(engine::Component& other) {
    if (!_isDisabled && IsFactoryPlayer(other)) OpenPopup();
}

// Covers a player who is already inside when the area is switched on again, as no new enter event
// comes then.
void ChangeCharacterArea::OnTriggerStay(engine::Component& other) {
    if (!_isDisabled && !_isOpened && IsFactoryPlayer(other)) OpenPopup();
}

void ChangeCharacterArea::OnTriggerExit(engine::Component& other) {
    if (!_isDisabled && IsFactoryPlayer(other)) ClosePopup();
}

void ChangeCharacterArea::OpenPopup() {
    auto* windows = Game::ServiceLocator::TryGet<IChangeCharacterWindows>();
    if (!windows) return;
    // A window that was closed elsewhere no longer exists, so a new entry opens another. While the
    // player merely stays inside, _isOpened is still true and OnTriggerStay does not bring it
    // back.
    if (_openedWindow != 0 && windows->Exists(_openedWindow) && _isOpened) return;
    _openedWindow = windows->OpenChangeCharacter(bodyType);
    _isOpened = true;
}

void ChangeCharacterArea::ClosePopup() {
    auto* windows = Game::ServiceLocator::TryGet<IChangeCharacterWindows>();
    if (!windows || _openedWindow == 0 || !windows->Exists(_openedWindow)) return;
    windows->Close(_openedWindow);
    _isOpened = false;
}

// The popup has to be closed here, since OnTriggerExit does nothing while the area is disabled.
void ChangeCharacterArea::SetActive(bool on) {
    _isDisabled = !on;
    if (!on) ClosePopup();
}

// --- small ones ---

void CollisionSound::RemapReferences(const engine::CloneMap& map) { audioSource = map.Map(audioSource.Get()); }

void CollisionSound::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag("PianoMain")) return;
    if (engine::AudioSource* source = audioSource.Get()) source->Play();
}

void NickNameManger::RemapReferences(const engine::CloneMap& map) {
    nicknameText = map.Map(nicknameText.Get());
    nicknameBackground = map.Map(nicknameBackground.Get());
}

void NickNameManger::Start() {
    namesList.clear();
    std::size_t from = 0;
    // Splits at line breaks: "Ann\nBob" breaks at 3, gives "Ann", goes on from 4 and gives "Bob".
    // Even an empty text yields one empty name, so the random index below has an entry to hit; a
    // trailing break adds an empty name too.
    while (true) {
        const std::size_t end = botNames.find('\n', from);
        namesList.push_back(botNames.substr(from, end == std::string::npos ? std::string::npos : end - from));
        if (end == std::string::npos) break;
        from = end + 1;
    }
    engine::TextLabel* label = nicknameText.Get();
    if (!label) return;
    label->SetText(namesList[std::size_t(ZEMTFramework::Core::Random::Range(0, int(namesList.size())))]);
    if (engine::GameObject* background = nicknameBackground.Get())
        if (engine::RectTransform* rect = engine::RectTransform::Of(background)) {
            // Measured after SetText, so the size fits the chosen name; only the width gets a
            // margin.
            rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, label->preferredWidth() + 0.15f);
            rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, label->preferredHeight());
        }
}

// --- cable car ---

void PlatterLift::RemapReferences(const engine::CloneMap& map) {
    sitPlace = map.Map(sitPlace.Get());
    startPos = map.Map(startPos.Get());
    endPos = map.Map(endPos.Get());
}

void PlatterLift::Awake() {
    // The callback holds a handle instead of a raw this, and does nothing if the lift is gone when
    // the seat raises its event.
    const engine::Handle<PlatterLift> self(this);
    if (PlayerSitPlace* seat = sitPlace.Get())
        _sitSubscription = seat->OnPlayerSitChanged.Add([self](bool sitting) {
            if (PlatterLift* lift = self.Get()) lift->OnPlayerSitChanged(sitting);
        });
}

void PlatterLift::OnDestroy() {
    if (PlayerSitPlace* seat = sitPlace.Get()) seat->OnPlayerSitChanged.Remove(_sitSubscription);
    _sitSubscription = 0;
}

// Also false without an end point, which is what lets Update use endPos unchecked; NotOnStart does
// the same for startPos.
bool PlatterLift::NotOnFinish() const {
    const engine::Transform* end = endPos.Get();
    return end && glm::distance(transform()->position(), end->position()) >= ArrivedDistance;
}

bool PlatterLift::NotOnStart() const {
    const engine::Transform* start = startPos.Get();
    return start && glm::distance(transform()->position(), start->position()) >= ArrivedDistance;
}

// Moves by v times the frame time, not cut to the distance left: speed 2 at 0.02 seconds is a step
// of 0.04, small enough to come to rest within ArrivedDistance. At the point itself the direction
// is zero, which avoids dividing by zero.
void PlatterLift::MoveTo(const glm::vec3& point, float v) {
    const glm::vec3 d = point - transform()->position();
    const float length = glm::length(d);
    const glm::vec3 direction = length <= 0.00001f ? glm::vec3(0.f) : d / length;
    transform()->SetPosition(transform()->position() + direction * v * engine::Time::deltaTime());
}

// The direction is chosen anew each frame, so a seat left halfway sends the lift back from where
// it is.
void PlatterLift::Update() {
    if (_withPlayer) {
        if (NotOnFinish()) MoveTo(endPos->position(), speed);
    } else if (NotOnStart()) {
        MoveTo(startPos->position(), releaseSpeed);
    }
}

}  // namespace Parkour
