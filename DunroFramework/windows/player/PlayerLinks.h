#pragma once
// What the windows and head-up views need of the player the game factory
// made: its controller (for the trail) and its flight (for the vehicles).
// The factory registers an IPlayerSource in the service locator.
namespace Parkour {
class PlayerController;
}

namespace DunroFramework {

// The player's flight: one vehicle model at a time.
class IVehicleFlight {
public:
    virtual ~IVehicleFlight() = default;
    virtual void EnableFlying(int vehicleId) = 0;
    virtual void DisableFlying() = 0;
    virtual int VehicleId() const = 0;
};

class IPlayerSource {
public:
    virtual ~IPlayerSource() = default;
    // Null while no level is built.
    virtual Parkour::PlayerController* PlayerController() const = 0;
    virtual IVehicleFlight* PlayerFlight() const = 0;
};

}  // namespace DunroFramework
