/*
 * Spawns, moves and ends the cataclysms and lets the player, the screen effects and the bots react
 * to them. The manager counts down an interval, asks its factory for the next kind of a shuffled
 * list and raises CataclysmStarted; MakeCataclysm clones the template and hands the behaviour its
 * data. A moving body advances in fixed steps until its lifetime or stop point is reached, then
 * reports to the manager, whose CataclysmEnded event brings the bots back. Objects refer to each
 * other through handles that may be empty, so each use checks first. Construct has to run before a
 * manager or a moving body can do its work.
 */
#include "gameplay/cataclysm/Cataclysms.h"

#include <algorithm>
#include <cstdio>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/base/Random.h"
#include "core/base/ZEMTDebug.h"
#include "core/helpers/RandomHelpers.h"
#include "engine/base/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "gameplay/player/character/PlayerDeath.h"
#include "gameplay/player/movement/ICourseFactory.h"

namespace Parkour {

using ZEMTFramework::Core::ZEMTDebug;

namespace {

constexpr float kZeroDistance = 0.00001f;

// Gives a unit vector, or zero when the points practically coincide, which avoids a division by
// zero. From (0,0,0) to (3,0,4) the length is 5 and the result (0.6,0,0.8). Callers test for or
// tolerate the zero vector.
glm::vec3 DirectionTo(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 d = to - from;
    const float length = glm::length(d);
    return length <= kZeroDistance ? glm::vec3(0.f) : d / length;
}

std::string Format(const glm::vec3& v) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f,%.1f,%.1f)", v.x, v.y, v.z);
    return text;
}

}  // namespace

// The names serve the logs and are also what KillPlayer receives as the cause of death, so
// changing one affects more than text output.
std::string_view CataclysmName(Cataclysm kind) {
    switch (kind) {
        case Cataclysm::Tornado: return "Tornado";
        case Cataclysm::Tsunami: return "Tsunami";
        case Cataclysm::Lava: return "Lava";
        case Cataclysm::MrBlack: return "MrBlack";
    }
    return "Unknown";
}

Gameplay::UIEffects* FindSceneUIEffects() {
    engine::Scene* scene = engine::Scene::Active();
    if (!scene) return nullptr;
    std::vector<Gameplay::UIEffects*> found;
    scene->FindObjectsOfType(found, true);
    return found.empty() ? nullptr : found.front();
}

// Returns null when the template is missing or lacks its behaviour. Otherwise the new object
// belongs to the scene and destroys itself through CataclysmBody::End; the caller should keep a
// handle, not the pointer.
ICataclysm* MakeCataclysm(Cataclysm kind, const engine::GameObject* prefab, const CataclysmSetup& setup) {
    const Game::CataclysmStaticData& data = setup.data;
    if (!prefab) {
        ZEMTDebug::LogError("[GameFactory] no template for the cataclysm " + std::string(CataclysmName(kind)));
        return nullptr;
    }
    // An object without its behaviour would never end: it goes again.
    auto lacking = [kind](engine::GameObject* object) -> ICataclysm* {
        ZEMTDebug::LogError("[GameFactory] the template of " + std::string(CataclysmName(kind)) +
                            " lacks its cataclysm behaviour");
        engine::Object::Destroy(object);
        return nullptr;
    };
    switch (kind) {
        case Cataclysm::Tornado:
        case Cataclysm::MrBlack: {
            // MrBlack is a Tornado with its own speed and lifetime; both kinds wander between the
            // same waypoints.
            const bool wanderer = kind == Cataclysm::MrBlack;
            // Wanderers start at the origin without rotation (glm takes w first) and head for a
            // waypoint from there.
            engine::GameObject* object = engine::Instantiate(*prefab, glm::vec3(0.f), glm::quat(1.f, 0.f, 0.f, 0.f));
            Tornado* tornado = object->GetComponent<Tornado>();
            if (!tornado) return lacking(object);
            tornado->Construct(setup.manager, data.TornadoWayPoints, wanderer ? data.MrBlackSpeed : data.TornadoSpeed,
                               wanderer ? data.MrBlackLifetime : data.TornadoLifetime, setup.playerDeath);
            return tornado;
        }
        case Cataclysm::Tsunami:
        case Cataclysm::Lava: {
            const bool lava = kind == Cataclysm::Lava;
            // The object must stand at its starting position before it is constructed, because
            // Setup derives the direction of travel from the current position. The template's own
            // rotation is kept, since straight movers never turn.
            engine::GameObject* object = engine::Instantiate(
                *prefab, lava ? data.LavaStartingPos : data.TsunamiStartingPos, prefab->transform()->rotation());
            StraightCataclysm* made = nullptr;
            if (lava) {
                if (Lava* l = object->GetComponent<Lava>()) {
                    // The argument orders differ: Lava takes the player's death component, speed
                    // and end position, while Tsunami below takes end position, speed and then the
                    // death component.
                    l->Construct(setup.manager, setup.playerDeath, data.LavaSpeed, data.LavaEndPos);
                    made = l;
                }
            } else if (Tsunami* t = object->GetComponent<Tsunami>()) {
                t->Construct(setup.manager, data.TsunamiEndPos, data.TsunamiSpeed, setup.playerDeath);
                made = t;
            }
            if (!made) return lacking(object);
            std::vector<EffectZone*> zones;
            object->GetComponentsInChildren(zones, true);
            Gameplay::UIEffects* effects = setup.screenEffects ? setup.screenEffects : FindSceneUIEffects();
            // A zone needs both calls: without the player's body it ignores every collider, and
            // without the effects it has nothing to switch.
            for (EffectZone* zone : zones) {
                zone->Construct(effects);
                zone->SetPlayerBody(setup.playerBody);
            }
            return made;
        }
    }
    return nullptr;
}

// --- manager ---

void CataclysmManager::Construct(ICataclysmFactory* gameFactory, std::vector<Cataclysm> cataclysms,
                                 float spawnInterval) {
    // The list is taken over before it is shuffled and counted. The count stays the divisor in
    // SpawnCataclysm, so later changes to the list may reorder it but must keep its length.
    _allCataclysms = std::move(cataclysms);
    _spawnInterval = spawnInterval;
    _gameFactory = gameFactory;
    ReshuffleCataclysms();
    _cataclysmTypeCount = int(_allCataclysms.size());
    _constructed = true;
    if (_allCataclysms.empty()) ZEMTDebug::LogWarning("[CataclysmManager] no cataclysm kinds enabled: none will come");
}

void CataclysmManager::ReshuffleCataclysms() { ::Scripts::Extensions::ListExtensions::Shuffle(_allCataclysms); }

// Moves the first match to the front and leaves the length unchanged. A kind that is not in the
// list is ignored, so this cannot bring in one the mode has left out.
void CataclysmManager::SetCataclysmFirstInList(Cataclysm kind) {
    auto it = std::find(_allCataclysms.begin(), _allCataclysms.end(), kind);
    if (it == _allCataclysms.end()) return;
    _allCataclysms.erase(it);
    _allCataclysms.insert(_allCataclysms.begin(), kind);
}

void CataclysmManager::PrintCataclysms() const {
    std::string line;
    for (Cataclysm kind : _allCataclysms) line += " " + std::string(CataclysmName(kind));
    ZEMTDebug::Log(line);
}

void CataclysmManager::SpawnCataclysm() {
    // An empty list spawns nothing (the modulo would have no meaning).
    if (_cataclysmTypeCount <= 0) return;
    // With three kinds, spawns one to three use indices 0, 1 and 2, and the fourth returns to 0
    // and reshuffles. Each list entry thus comes once per round, though the last of one round may
    // also open the next.
    const int index = _spawnedTimes % _cataclysmTypeCount;
    if (index == 0) ReshuffleCataclysms();
    const Cataclysm kind = _allCataclysms[std::size_t(index)];
    ++_spawnedTimes;
    ICataclysm* made = _gameFactory ? _gameFactory->CreateCataclysm(kind) : nullptr;
    // The handle tracks an engine component, so the interface pointer is cast across to it. A null
    // result stays null, and CurrentCataclysm casts back the same way.
    _currentCataclysm = dynamic_cast<engine::Component*>(made);
    ZEMTDebug::Log("[CataclysmManager] " + std::string(CataclysmName(kind)) + " started (spawn " +
                   std::to_string(_spawnedTimes) + (made ? "" : ", nothing made") + ")");
    // Raised after the current cataclysm is stored, so listeners can ask for it. It is raised even
    // when nothing was made, so they must expect null.
    CataclysmStarted.Raise(kind);
}

void CataclysmManager::RiseCataclysmEndedEvent() { CataclysmEnded.Raise(); }

ICataclysm* CataclysmManager::CurrentCataclysm() const { return dynamic_cast<ICataclysm*>(_currentCataclysm.Get()); }

void CataclysmManager::Update() {
    if (!_constructed) return;
    UpdateTimer(engine::Time::deltaTime());
    // At most one cataclysm is spawned per frame, however long the frame was.
    if (!TimeToSpawnNow()) return;
    ResetTimer();
    SpawnCataclysm();
}

void CataclysmManager::OnDestroy() {
    if (engine::Component* current = _currentCataclysm.Get()) engine::Object::Destroy(current->gameObject());
}

// --- the moving kinds ---

void CataclysmBody::RemapReferences(const engine::CloneMap& map) { rb = map.Map(rb.Get()); }

// A link set in content wins; otherwise the body on the same object is used. If there is none
// either, MoveTo moves the transform directly.
void CataclysmBody::Awake() {
    if (!rb) rb = GetComponent<engine::Rigidbody>();
}

glm::vec3 CataclysmBody::Position() const { return transform()->position(); }

void CataclysmBody::MoveTo(const glm::vec3& position) {
    if (engine::Rigidbody* body = rb.Get()) body->MovePosition(position);
    else transform()->SetPosition(position);
}

void CataclysmBody::End() {
    // Destruction is delayed, so a further call can arrive in the same frame. The flag ensures
    // that CataclysmEnded is raised once per cataclysm.
    if (_ended) return;
    _ended = true;
    ZEMTDebug::Log("[" + std::string(CataclysmName(KilledBy())) + "] ended at " + Format(Position()));
    if (CataclysmManager* manager = _cataclysmManager.Get()) manager->RiseCataclysmEndedEvent();
    engine::Object::Destroy(gameObject());
}

void CataclysmBody::OnTriggerEnter(engine::Component& other) {
    PlayerDeath* death = _playerDeath.Get();
    // The tag alone is not enough: the collider must sit on the very object that holds the given
    // PlayerDeath, so other objects tagged Player are left alone.
    if (!death || !other.gameObject()->CompareTag("Player") || other.gameObject() != death->gameObject()) return;
    death->KillPlayer(CataclysmName(KilledBy()), SafeRespawn());
}

void Tornado::Construct(CataclysmManager* manager, std::vector<glm::vec3> waypoints, float speed, float lifetime,
                        PlayerDeath* playerDeath) {
    _cataclysmManager = manager;
    _waypoints = std::move(waypoints);
    _speed = speed;
    _lifetime = lifetime;
    _playerDeath = playerDeath;
    if (_waypoints.empty()) ZEMTDebug::LogWarning("[Tornado] no waypoints: it stays where it is");
    // Runs last because it draws from the waypoints stored above.
    GetNewWaypoint();
}

// The draw may return the waypoint just reached; the next fixed step then finds it within reach
// and draws again.
void Tornado::GetNewWaypoint() {
    // Without waypoints it heads for where it stands.
    _currentWaypoint = _waypoints.empty()
                           ? Position()
                           : _waypoints[std::size_t(ZEMTFramework::Core::Random::Range(0, int(_waypoints.size())))];
}

void Tornado::FixedUpdate() {
    if (HasEnded()) return;
    const float step = engine::Time::fixedDeltaTime();
    if (glm::distance(Position(), _currentWaypoint) < WaypointReachedDistance) GetNewWaypoint();
    const glm::vec3 direction = DirectionTo(Position(), _currentWaypoint);
    // The step length is speed times step time: at speed 10 and 0.02 s it is 0.2 units. A zero
    // direction leaves the position unchanged.
    MoveTo(Position() + direction * _speed * step);
    // No heading can be derived from a zero direction, so the current rotation is kept.
    if (direction != glm::vec3(0.f)) {
        // With glm's default right-handed convention quatLookAt points the negative z axis along
        // its argument. Negating the direction therefore turns the object's positive z axis
        // towards its movement.
        const glm::quat look = glm::quatLookAt(-direction, transform()->up());
        const glm::quat now = transform()->rotation();
        // A quaternion and its negative describe the same rotation, so the sign is flipped where
        // needed to turn the short way. The weight is capped at 1 to prevent overshooting; a
        // rotateSpeed of 5 at 0.02 s covers a tenth of the blend per step. Normalising is needed
        // because linear blending shortens the quaternion.
        const glm::quat turned =
            glm::normalize(glm::lerp(now, glm::dot(now, look) < 0.f ? -look : look, std::min(1.f, rotateSpeed * step)));
        if (engine::Rigidbody* body = rb.Get()) body->MoveRotation(turned);
        else transform()->SetRotation(turned);
    }
    _timeSinceSpawn += step;
    // The lifetime counts fixed steps since spawning and is checked after the move, so the logged
    // end position includes this step.
    if (_lifetime <= _timeSinceSpawn) End();
}

void StraightCataclysm::Setup(CataclysmManager* manager, const glm::vec3& stopPosition, float speed,
                              PlayerDeath* playerDeath) {
    _cataclysmManager = manager;
    _stopPosition = stopPosition;
    _speed = speed;
    _playerDeath = playerDeath;
    // The direction is fixed once, from the place where the object stands now, and is not
    // corrected later. It also serves FixedUpdate as the reference for telling whether the stop
    // point has been passed.
    _moveDirection = DirectionTo(Position(), _stopPosition);
}

void StraightCataclysm::FixedUpdate() {
    if (HasEnded()) return;
    // Suppose the stop is at x = 10, the position 9.8, the step 0.5 and the tolerance below 0.2.
    // The body moves on to 10.3; at the next step the vector to the stop is -0.3, its dot product
    // with the direction is negative, and it ends.
    const glm::vec3 toStop = _stopPosition - Position();
    // A step longer than the stop tolerance can jump over the stop point:
    // once the point lies behind, the cataclysm has arrived as well.
    if (glm::length(toStop) < StopDistance || glm::dot(toStop, _moveDirection) < 0.f) End();
    // The destruction waits for the end of the frame, so this step still moves.
    MoveTo(Position() + _moveDirection * _speed * engine::Time::fixedDeltaTime());
}

// --- effect zone ---

bool EffectZone::IsPlayerBody(const engine::Component& other) const {
    const engine::GameObject* body = _playerBody.Get();
    return body && other.gameObject() == body;
}

void EffectZone::OnTriggerEnter(engine::Component& other) {
    // The flag pairs one switch-on with one switch-off, so repeated enter calls do not restart the
    // effect.
    if (_isTurnedOn || !IsPlayerBody(other)) return;
    if (Gameplay::UIEffects* ui = _uiEffects.Get()) ui->TurnOnEffect(effectType);
    _isTurnedOn = true;
}

void EffectZone::OnTriggerExit(engine::Component& other) {
    if (!_isTurnedOn || !IsPlayerBody(other)) return;
    if (Gameplay::UIEffects* ui = _uiEffects.Get()) ui->TurnOffEffect();
    _isTurnedOn = false;
}

void EffectZone::OnDestroy() {
    // A zone can vanish with its cataclysm while the player is still inside; switching off here
    // keeps the effect from staying on screen without depending on an exit call.
    if (Gameplay::UIEffects* ui = _uiEffects.Get()) ui->TurnOffEffect();
}

// --- bots ---

void BotDeath::RemapReferences(const engine::CloneMap& map) {
    for (auto& model : botModel) model = map.Map(model.Get());
}

void BotDeath::SetManager(CataclysmManager* manager) {
    // The old subscription must be removed while _cataclysmManager still points to the manager
    // that holds it, so this comes before the assignment.
    Unsubscribe();
    _cataclysmManager = manager;
    if (!manager) return;
    // The callback captures a handle instead of this, so a bot destroyed before the event is
    // skipped.
    const engine::Handle<BotDeath> self(this);
    _endedSubscription = manager->CataclysmEnded.Add([self] {
        if (BotDeath* bot = self.Get()) bot->AliveWithDelay();
    });
}

void BotDeath::Start() {
    // A manager given earlier through SetManager takes precedence over the registered factory's.
    if (_cataclysmManager) return;
    if (ICourseFactory* factory = ICourseFactory::Current())
        if (CataclysmManager* manager = factory->GetCataclysmManager()) SetManager(manager);
}

void BotDeath::OnTriggerEnter(engine::Component& other) {
    if (_isDead || !other.gameObject()->CompareTag(CataclysmTag)) return;
    _isDead = true;
    // Only the models are switched off. The bot's own object stays active, and the event
    // subscription is what later brings the models back.
    for (auto& model : botModel)
        if (engine::GameObject* m = model.Get()) m->SetActive(false);
    ZEMTDebug::Log("[BotDeath] " + gameObject()->name() + " hit by " + other.gameObject()->name());
}

// The event does not wait for the delay: the task is detached, and each bot returns on its own
// respawnDelay.
void BotDeath::AliveWithDelay() { Alive().Forget(); }

engine::Task<> BotDeath::Alive() {
    _isDead = false;
    co_await engine::Delay(respawnDelay);
    bool shown = false;
    for (auto& model : botModel)
        if (engine::GameObject* m = model.Get()) {
            // Every subscribed bot runs this after each cataclysm, hit or not. Remembering whether
            // a model was really hidden limits the log line to bots that come back.
            shown |= !m->activeSelf();
            m->SetActive(true);
        }
    if (shown) ZEMTDebug::Log("[BotDeath] " + gameObject()->name() + " is back");
}

void BotDeath::Unsubscribe() {
    // If the manager is already gone, its event went with it and only the number is reset. Zero
    // means no subscription, so calling this twice is harmless.
    if (CataclysmManager* manager = _cataclysmManager.Get())
        if (_endedSubscription) manager->CataclysmEnded.Remove(_endedSubscription);
    _endedSubscription = 0;
}

void BotDeath::OnDestroy() { Unsubscribe(); }

}  // namespace Parkour
