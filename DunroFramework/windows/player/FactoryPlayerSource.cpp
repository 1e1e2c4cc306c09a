/*
 * Answers player queries by going through the game factory on every call and keeping no player
 * pointer of its own. The controller leads to the Flying component, and the vehicle calls are
 * forwarded to that. When the factory, controller or component is absent, queries give null or 0
 * and commands do nothing.
 */
#include "DunroFramework/windows/player/FactoryPlayerSource.h"

#include "game/services/ServiceLocator.h"
#include "gameplay/factory/GameFactory.h"
#include "gameplay/player/Flying.h"
#include "gameplay/player/PlayerController.h"

namespace DunroFramework {

Parkour::PlayerController* FactoryPlayerSource::PlayerController() const {
    // The lock keeps the factory alive only for this call; the returned controller is a plain
    // pointer and isn't kept alive by it.
    std::shared_ptr<Gameplay::GameFactory> factory = _factory.lock();
    return factory ? factory->PlayerController() : nullptr;
}

Parkour::Flying* FactoryPlayerSource::Flight() const {
    Parkour::PlayerController* controller = PlayerController();
    return controller ? controller->GetComponent<Parkour::Flying>() : nullptr;
}

IVehicleFlight* FactoryPlayerSource::PlayerFlight() const {
    // The object hands out itself as the flight, so a kept pointer depends on this source's
    // lifetime, not the player's. The cast is needed because the method is const but the interface
    // returns a mutable flight.
    return Flight() ? const_cast<FactoryPlayerSource*>(this) : nullptr;
}

void FactoryPlayerSource::EnableFlying(int vehicleId) {
    if (Parkour::Flying* flying = Flight()) flying->EnableFlying(vehicleId);
}

void FactoryPlayerSource::DisableFlying() {
    if (Parkour::Flying* flying = Flight()) flying->DisableFlying();
}

int FactoryPlayerSource::VehicleId() const {
    const Parkour::Flying* flying = Flight();
    return flying ? flying->VehicleId : 0;
}

void FactoryPlayerSource::Register(const std::shared_ptr<Gameplay::GameFactory>& factory) {
    if (!factory || Game::ServiceLocator::TryGet<IPlayerSource>()) return;
    Game::ServiceLocator::SetService<IPlayerSource>(std::make_shared<FactoryPlayerSource>(factory));
}

}  // namespace DunroFramework
