/*
 * Copies the points to and from the resolver record by direct assignment, so neither SetValue nor
 * StoreValue runs on a load.
 */
#include "components/base/PlayerPointsComponent.h"

#include "ZEMTGenerated/Resolvers/PlayerPointsComponentResolver.h"

namespace Components {

void PlayerPointsComponent::Save(ZEMTFramework::Core::PlayerPointsComponentResolver& resolver) {
    resolver.value = value;
}

void PlayerPointsComponent::Load(ZEMTFramework::Core::PlayerPointsComponentResolver& resolver) {
    value = resolver.value;
}

}  // namespace Components
