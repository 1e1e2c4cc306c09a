#pragma once
// Where a cataclysm or a fall takes the player. A kill while the shield
// booster is on is ignored; a cataclysm drops every part, a fall none.
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "MorvaneFramework/Fwd.h"
#include "core/base/Event.h"
#include "engine/Fwd.h"
#include "engine/base/Event.h"
#include "engine/base/NotCloned.h"
#include "engine/scene/GameObject.h"

namespace Parkour {

class Body;
namespace Scripts {
class ParkourPlayer;
}

class PlayerDeath : public engine::Behaviour {
public:
    engine::Handle<Parkour::Body> playerBody;
    MorvaneFramework::BoolVariable* isShieldBoosterOn = nullptr;
    MorvaneFramework::VoidEventChannel* playerDeathByFallingEvent = nullptr;
    engine::Handle<Scripts::ParkourPlayer> parkourPlayer;  // or none
    // Where a fall puts the player (the factory's player spawn point).
    glm::vec3 fallSpawnPoint{0.f};
    // Raised after a kill that took effect (not one the shield stopped),
    // with the killer's name; the level in progress ends on it.
    engine::NotCloned<engine::Event<std::string_view>> Killed;

    void Construct(const glm::vec3& resetPoint, std::vector<glm::vec3> lavaSafeResetPoints);
    // `killedBy` is the cataclysm kind's name ("Lava").
    void KillPlayer(std::string_view killedBy, bool safeRespawn);
    void OnPlayerFalls();

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Rigidbody* Body();
    glm::vec3 _playerResetPoint{0.f};
    std::vector<glm::vec3> _lavaSafeResetPoints;
    engine::Handle<engine::Rigidbody> _playerRb;
    ZEMTFramework::Core::EventSubscription fallSubscription;
};

}  // namespace Parkour
