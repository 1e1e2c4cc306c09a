#pragma once
// Cataclysms sweep the course: a manager spawns one per interval from a list
// that is shuffled again at the start of every pass; the tornado (and the
// wanderer, which shares its behaviour) roams between waypoints until its
// lifetime is over, the tsunami and the lava advance in a straight line to
// their stop point. A touch kills the player through its death handler;
// bots hit by one hide until a cataclysm ends.
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Fwd.h"
#include "engine/base/Event.h"
#include "engine/base/Task.h"
#include "engine/scene/GameObject.h"
#include "game/data/GameStaticData.h"
#include "gameplay/effects/UIEffects.h"

namespace Parkour {

using Game::Cataclysm;
using Gameplay::EffectType;
class PlayerDeath;
class CataclysmManager;

// The kind's name ("Tornado"), as logs and analytics events spell it.
std::string_view CataclysmName(Cataclysm kind);

// What the manager holds of the cataclysm it spawned last.
class ICataclysm {
public:
    virtual ~ICataclysm() = default;
};

// The part of the game factory that makes cataclysms.
class ICataclysmFactory {
public:
    virtual ~ICataclysmFactory() = default;
    // The new cataclysm of that kind, or null for a kind it does not know.
    virtual ICataclysm* CreateCataclysm(Cataclysm kind) = 0;
};

// What a new cataclysm is built with besides its template.
struct CataclysmSetup {
    const Game::CataclysmStaticData& data;
    CataclysmManager* manager = nullptr;
    PlayerDeath* playerDeath = nullptr;
    // The image the zones tint; none: the active scene's UIEffects.
    Gameplay::UIEffects* screenEffects = nullptr;
    // The object the tsunami's and the lava's zones tint for.
    engine::GameObject* playerBody = nullptr;
};

// Instantiates the kind's template where the kind starts (the tornado and the
// wanderer at the origin, the tsunami and the lava at their start with the
// template's rotation) and constructs its behaviour from the data; null, with
// an error, when there is no template or it lacks the behaviour.
ICataclysm* MakeCataclysm(Cataclysm kind, const engine::GameObject* prefab, const CataclysmSetup& setup);

// The first UIEffects of the active scene, or null (the level's UI may be
// made after the cataclysm cycle).
Gameplay::UIEffects* FindSceneUIEffects();

class CataclysmManager : public engine::Behaviour {
public:
    // Raised right after a spawn, with its kind.
    engine::Event<Cataclysm> CataclysmStarted;
    // Raised by a cataclysm when it ends.
    engine::Event<> CataclysmEnded;

    // Copies the enabled kinds (the caller's list is left alone) and
    // shuffles the copy; the first spawn comes one interval later.
    void Construct(ICataclysmFactory* gameFactory, std::vector<Cataclysm> cataclysms, float spawnInterval);
    void ReshuffleCataclysms();
    void SetCataclysmFirstInList(Cataclysm kind);
    void PrintCataclysms() const;
    void UpdateTimer(float deltaTime) { _timePassedFromLastCataclysm += deltaTime; }
    bool TimeToSpawnNow() const { return _spawnInterval <= _timePassedFromLastCataclysm; }
    void ResetTimer() { _timePassedFromLastCataclysm = 0.f; }
    void SpawnCataclysm();
    void RiseCataclysmEndedEvent();

    const std::vector<Cataclysm>& Cataclysms() const { return _allCataclysms; }
    int SpawnedTimes() const { return _spawnedTimes; }
    ICataclysm* CurrentCataclysm() const;

    void Update() override;
    void OnDestroy() override;

private:
    ICataclysmFactory* _gameFactory = nullptr;
    float _spawnInterval = 60.f;
    float _timePassedFromLastCataclysm = 0.f;
    std::vector<Cataclysm> _allCataclysms;
    int _cataclysmTypeCount = 0;
    int _spawnedTimes = 0;
    engine::Handle<engine::Component> _currentCataclysm;
    bool _constructed = false;
};

// What the three moving kinds share: the manager to tell of the end, the
// player's death handler, and the kill on a touch of the player.
class CataclysmBody : public engine::Behaviour, public ICataclysm {
public:
    engine::Handle<engine::Rigidbody> rb;

    // Takes the object's own body when none is set.
    void Awake() override;
    void OnTriggerEnter(engine::Component& other) override;
    void RemapReferences(const engine::CloneMap& map) override;
    bool HasEnded() const { return _ended; }

protected:
    CataclysmBody() = default;
    CataclysmBody(const CataclysmBody& other) = default;
    // The kind the kill is reported as, and where the player comes back.
    virtual Cataclysm KilledBy() const = 0;
    virtual bool SafeRespawn() const = 0;
    // Tells the manager once and destroys the object.
    void End();
    glm::vec3 Position() const;
    void MoveTo(const glm::vec3& position);

    engine::Handle<PlayerDeath> _playerDeath;
    engine::Handle<CataclysmManager> _cataclysmManager;

private:
    bool _ended = false;
};

class Tornado : public CataclysmBody {
public:
    static constexpr float WaypointReachedDistance = 0.3f;
    float rotateSpeed = 20.f;

    void Construct(CataclysmManager* manager, std::vector<glm::vec3> waypoints, float speed, float lifetime,
                   PlayerDeath* playerDeath);
    void GetNewWaypoint();
    const glm::vec3& CurrentWaypoint() const { return _currentWaypoint; }
    float TimeSinceSpawn() const { return _timeSinceSpawn; }

    void FixedUpdate() override;

protected:
    Cataclysm KilledBy() const override { return Cataclysm::Tornado; }
    bool SafeRespawn() const override { return false; }

private:
    std::vector<glm::vec3> _waypoints;
    float _speed = 1.f;
    float _lifetime = 30.f;
    glm::vec3 _currentWaypoint{0.f};
    float _timeSinceSpawn = 0.f;
};

// Advances from where it was placed toward its stop point and ends there.
class StraightCataclysm : public CataclysmBody {
public:
    static constexpr float StopDistance = 0.1f;

    const glm::vec3& StopPosition() const { return _stopPosition; }
    const glm::vec3& MoveDirection() const { return _moveDirection; }

    void FixedUpdate() override;

protected:
    StraightCataclysm() = default;
    StraightCataclysm(const StraightCataclysm& other) = default;
    void Setup(CataclysmManager* manager, const glm::vec3& stopPosition, float speed, PlayerDeath* playerDeath);
    bool SafeRespawn() const override { return true; }

private:
    glm::vec3 _stopPosition{0.f};
    float _speed = 1.f;
    glm::vec3 _moveDirection{0.f};
};

class Tsunami : public StraightCataclysm {
public:
    void Construct(CataclysmManager* manager, const glm::vec3& stopPosition, float speed, PlayerDeath* playerDeath) {
        Setup(manager, stopPosition, speed, playerDeath);
    }

protected:
    Cataclysm KilledBy() const override { return Cataclysm::Tsunami; }
};

class Lava : public StraightCataclysm {
public:
    void Construct(CataclysmManager* manager, PlayerDeath* playerDeath, float speed, const glm::vec3& stopPosition) {
        Setup(manager, stopPosition, speed, playerDeath);
    }

protected:
    Cataclysm KilledBy() const override { return Cataclysm::Lava; }
};

// The tint of the tsunami and the lava while the player's body is inside.
class EffectZone : public engine::Behaviour {
public:
    EffectType effectType = EffectType::Water;

    // The effects image to tint (none: the zone tints nothing).
    void Construct(Gameplay::UIEffects* uiEffects) { _uiEffects = uiEffects; }
    // The player's body object the zone reacts to (none: it reacts to nothing).
    void SetPlayerBody(engine::GameObject* body) { _playerBody = body; }
    bool IsTurnedOn() const { return _isTurnedOn; }

    void OnTriggerEnter(engine::Component& other) override;
    void OnTriggerExit(engine::Component& other) override;
    void OnDestroy() override;

private:
    bool IsPlayerBody(const engine::Component& other) const;
    engine::Handle<Gameplay::UIEffects> _uiEffects;
    engine::Handle<engine::GameObject> _playerBody;
    bool _isTurnedOn = false;
};

// A scene marker for the tornado's roaming points.
class TornadoWayPoint : public engine::Behaviour {};

// A course bot hides its models when a cataclysm hits it and shows them
// again `respawnDelay` seconds after any cataclysm ends.
class BotDeath : public engine::Behaviour {
public:
    static constexpr const char* CataclysmTag = "Cataclysm";
    std::vector<engine::Handle<engine::GameObject>> botModel;
    float respawnDelay = 3.f;

    // The manager to listen to; by default the game factory's, found at start.
    void SetManager(CataclysmManager* manager);
    bool IsDead() const { return _isDead; }
    void AliveWithDelay();

    void Start() override;
    void OnTriggerEnter(engine::Component& other) override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Task<> Alive();
    void Unsubscribe();
    bool _isDead = false;
    engine::Handle<CataclysmManager> _cataclysmManager;
    engine::Event<>::Id _endedSubscription = 0;
};

}  // namespace Parkour
