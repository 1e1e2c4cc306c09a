/*
 * Returns the player to a starting place after a cataclysm or a fall. KillPlayer sets the
 * transform to a reset point and then raises Killed, while OnPlayerFalls, run by the falling event
 * only while the component is enabled, moves the rigidbody to fallSpawnPoint. Construct has to
 * come before the first kill, or the target is the origin.
 */
#include "gameplay/player/character/PlayerDeath.h"

#include <string>

#include "MorvaneFramework/channels/EventChannels.h"
#include "MorvaneFramework/variables/Variables.h"
#include "commands/CommandBus.h"
#include "commands/records/AnalyticsCommands.h"
#include "core/base/Random.h"
#include "core/base/ZEMTDebug.h"
#include "core/ecs/EntityManager.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/player/body/Body.h"
#include "gameplay/player/character/ParkourPlayer.h"

namespace Parkour {

void PlayerDeath::Construct(const glm::vec3& resetPoint, std::vector<glm::vec3> lavaSafeResetPoints) {
    _playerResetPoint = resetPoint;
    _lavaSafeResetPoints = std::move(lavaSafeResetPoints);
}

void PlayerDeath::OnEnable() {
    if (playerDeathByFallingEvent)
        fallSubscription = playerDeathByFallingEvent->AddListener([this] { OnPlayerFalls(); });
}

void PlayerDeath::OnDisable() {
    if (playerDeathByFallingEvent) playerDeathByFallingEvent->RemoveListener(fallSubscription);
    fallSubscription = {};
}

void PlayerDeath::RemapReferences(const engine::CloneMap& map) {
    playerBody = map.Map(playerBody.Get());
    parkourPlayer = map.Map(parkourPlayer.Get());
}

// Looked up on first use and again whenever the cached handle is empty; null when the object has
// no Rigidbody.
engine::Rigidbody* PlayerDeath::Body() {
    if (!_playerRb) _playerRb = GetComponent<engine::Rigidbody>();
    return _playerRb.Get();
}

void PlayerDeath::KillPlayer(std::string_view killedBy, bool safeRespawn) {
    // Leaves before any effect: parts stay on, the player stays put, and neither the analytics
    // event nor Killed goes out.
    if (isShieldBoosterOn && isShieldBoosterOn->Value()) return;
    // The body moves with its transform.
    Body();
    if (Parkour::Body* body = playerBody.Get()) body->DropAllParts();
    // With no safe point, the ordinary reset point.
    const bool safe = safeRespawn && !_lavaSafeResetPoints.empty();
    const glm::vec3 target =
        safe
            ? _lavaSafeResetPoints[std::size_t(ZEMTFramework::Core::Random::Range(0, int(_lavaSafeResetPoints.size())))]
            : _playerResetPoint;
    transform()->SetPosition(target);
    const std::string name(killedBy);
    ZEMTFramework::Core::ZEMTDebug::Log("<color=yellow>" + name + "</color>");
    ZEMTFramework::Core::EntityManager::Command(
        Commands::AnalyticsEventCommand{.EventName = "Cataclysm:" + name + ":KillPlayer"}, 0);
    // Raised last, so listeners find the parts dropped and the player already at the target.
    Killed.Raise(killedBy);
}

void PlayerDeath::OnPlayerFalls() {
    engine::Rigidbody* rb = Body();
    // Without a Rigidbody the fall is ignored entirely, and OnRespawned is not called either.
    if (!rb) return;
    ZEMTFramework::Core::ZEMTDebug::Log(std::string("PLAYER SPAWNING ON DEATH"));
    if (Scripts::ParkourPlayer* player = parkourPlayer.Get()) player->OnRespawned();
    rb->MovePosition(fallSpawnPoint);
}

}  // namespace Parkour
