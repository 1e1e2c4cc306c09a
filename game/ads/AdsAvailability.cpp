/*
 * Passes the question on to the provider registered for it in the default world.
 */
#include "game/ads/AdsAvailability.h"

#include "commands/bus/RequestProvider.h"
#include "commands/bus/RequestWorld.h"
#include "commands/records/AdCommands.h"
#include "core/ecs/EntityManager.h"

namespace Systems {

bool IsAdsAvailable(AdType type) {
    using Service = ZEMTFramework::Core::RequestProviderService<bool, Commands::RequestIsAdsAvailableCommand>;
    using ZEMTFramework::Core::EntityManager;
    // The checks run from outer to inner, as each needs the one before: some world, the default
    // world, then a provider under its index.
    if (EntityManager::Worlds().empty()) return false;
    auto* world = EntityManager::Default();
    if (!world || !Service::HasProcessor(world->GetIndex())) return false;
    return world->Request<bool>(Commands::RequestIsAdsAvailableCommand{.Type = type});
}

}  // namespace Systems
