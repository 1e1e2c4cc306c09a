#pragma once
// Seats, pose areas, the change-character area and the cable car. A seat sits
// the player down when they walk into it, until they move, jump or start
// flying; the cable car travels to its end while its seat is taken and comes
// back when it is left. The player is known by the instance id of the
// collider's object, as the game factory gives it.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Fwd.h"
#include "engine/base/Event.h"
#include "engine/base/NotCloned.h"
#include "engine/base/Task.h"
#include "engine/scene/GameObject.h"
#include "gameplay/player/body/BodyTypes.h"

namespace Parkour {

class Flying;
class PlayerAnimator;
class PlayerController;

// Whether the collider belongs to the game factory's player.
bool IsFactoryPlayer(const engine::Component& other);

class PlayerSitPlace : public engine::Behaviour {
public:
    static constexpr float RecentlySitSeconds = 0.3f;
    static constexpr float RecentlyStoodUpSeconds = 0.5f;

    // True when the player sits down, false when released.
    engine::NotCloned<engine::Event<bool>> OnPlayerSitChanged;
    glm::vec3 playerOffset{0.f};
    engine::Handle<engine::Collider> triggerCollider;
    PlayerAnimationId animationId = PlayerAnimationId::Sitting;
    // Editor markers.
    float gizmosRadius = 0.5f;

    bool IsSitting() const { return _isSitting; }
    bool IsInArea() const { return _isInArea; }
    bool IsDeactivated() const { return _deactivated; }
    // Switches the seat's trigger off for good.
    void Deactivate();
    void SitPlayer();
    void ReleaseSit();

    PlayerSitPlace() = default;
    PlayerSitPlace(const PlayerSitPlace&) = default;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Component& other) override;
    void OnTriggerExit(engine::Component& other) override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void TakePlayer();
    engine::Task<> RecentlySit();
    engine::Task<> RecentlyStoodUp();
    engine::Task<> JumpNextFrame();
    engine::NotCloned<bool> _isInArea = false, _isSitting = false, _recentlyStoodUp = false, _recentlySit = false;
    engine::NotCloned<bool> _deactivated = false;
    engine::NotCloned<engine::Handle<PlayerAnimator>> _playerAnimator;
    engine::NotCloned<engine::Handle<PlayerController>> _playerController;
    engine::NotCloned<engine::Handle<Flying>> _flying;
};

// Fills a random share of its seats with sitting bots at start.
class FillSitPlacesWithBots : public engine::Behaviour {
public:
    std::vector<engine::Handle<PlayerSitPlace>> sitPlaces;
    engine::Handle<engine::GameObject> botPrefab;  // a template with a Body
    float maxBotsFillRatio = 0.5f, minBotsFillRatio = 0.f;

    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

// Plays a pose while the player stands in it.
class PlayerAnimationArea : public engine::Behaviour {
public:
    PlayerAnimationId animationId = PlayerAnimationId::Dancing;
    void OnTriggerEnter(engine::Component& other) override;
    void OnTriggerExit(engine::Component& other) override;
};

// What the change-character area needs of the window service.
class IChangeCharacterWindows {
public:
    virtual ~IChangeCharacterWindows() = default;
    // Opens the "ChangeCharacter" window offering the kind; a token for it, or 0.
    virtual int OpenChangeCharacter(Game::BodyType bodyType) = 0;
    // Whether the window of the token still exists.
    virtual bool Exists(int window) const = 0;
    virtual void Close(int window) = 0;
};

class ChangeCharacterArea : public engine::Behaviour {
public:
    Game::BodyType bodyType = Game::BodyType::Noobie;

    void SetActive(bool on);
    void OpenPopup();
    void ClosePopup();
    bool IsOpened() const { return _isOpened; }

    void OnTriggerEnter(engine::Component& other) override;
    void OnTriggerStay(engine::Component& other) override;
    void OnTriggerExit(engine::Component& other) override;

private:
    int _openedWindow = 0;
    bool _isDisabled = false;
    bool _isOpened = false;
};

// Plays its sound when something tagged "PianoMain" hits it.
class CollisionSound : public engine::Behaviour {
public:
    engine::Handle<engine::AudioSource> audioSource;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void RemapReferences(const engine::CloneMap& map) override;
};

// A random name from a list over a bot.
class NickNameManger : public engine::Behaviour {
public:
    engine::Handle<engine::TextLabel> nicknameText;
    engine::Handle<engine::GameObject> nicknameBackground;  // may be absent
    std::string botNames;                                   // one name per line
    std::vector<std::string> namesList;

    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

// A marker for a music fade no code performs.
class BackgroundMusicFade : public engine::Behaviour {
public:
    float startFadeOutRadius = 10.f, disableRadius = 20.f;
};

// The cable car: travels to its end while its seat is taken, back otherwise.
class PlatterLift : public engine::Behaviour {
public:
    static constexpr float ArrivedDistance = 0.1f;
    engine::Handle<PlayerSitPlace> sitPlace;
    engine::Handle<engine::Transform> startPos, endPos;
    float speed = 2.f, releaseSpeed = 4.f;

    void OnPlayerSitChanged(bool sitting) { _withPlayer = sitting; }
    bool NotOnFinish() const;
    bool NotOnStart() const;
    void MoveTo(const glm::vec3& point, float speed);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    bool _withPlayer = false;
    std::uint64_t _sitSubscription = 0;
};

}  // namespace Parkour
