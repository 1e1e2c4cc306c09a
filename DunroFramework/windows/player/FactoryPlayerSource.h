#pragma once
// The game factory's player as the windows and head-up views see it: its
// controller, and its flight as a vehicle flight. One object for the whole
// run; every call asks the factory for the player it holds now, so views
// that kept the flight stay right across level rebuilds.
#include <memory>

#include "DunroFramework/windows/player/PlayerLinks.h"

namespace Gameplay {
class GameFactory;
}

namespace Parkour {
class Flying;
}

namespace DunroFramework {

class FactoryPlayerSource final : public IPlayerSource, private IVehicleFlight {
public:
    explicit FactoryPlayerSource(std::weak_ptr<Gameplay::GameFactory> factory) : _factory(std::move(factory)) {}

    Parkour::PlayerController* PlayerController() const override;
    // Null while the factory holds no player with a flight.
    IVehicleFlight* PlayerFlight() const override;

    // Registers one for the factory in the service locator (a later call, or
    // another source registered first, changes nothing).
    static void Register(const std::shared_ptr<Gameplay::GameFactory>& factory);

private:
    Parkour::Flying* Flight() const;
    void EnableFlying(int vehicleId) override;
    void DisableFlying() override;
    int VehicleId() const override;

    std::weak_ptr<Gameplay::GameFactory> _factory;
};

}  // namespace DunroFramework
