/*
 * Turns the strategy held by a button-reaction node into bytes and back, using the entity
 * manager's resolvers map.
 */
#include "strategies/nodes/NodeLibraryResolvers.h"

#include "core/base/Exceptions.h"
#include "core/ecs/EntityManager.h"
#include "serialization/ResolversMap.h"

namespace ZEMTFramework::Core {

namespace {
ResolversMap& Map() {
    ResolversMap* map = EntityManager::GetResolversMap();
    // Checked here once for both directions, so In and Out can use the reference directly.
    if (!map) throw InvalidOperationException("the entity manager has no resolvers map");
    return *map;
}
}  // namespace

ReactOnButtonByStrategyResolver ReactOnButtonByStrategyResolver::In(Strategies::ReactOnButtonByStrategy& node) {
    StrategyOnClick = Map().SerializeCustom<Strategies::Strategy>(node.StrategyOnClick.get());
    return *this;
}

void ReactOnButtonByStrategyResolver::Out(Strategies::ReactOnButtonByStrategy& node) {
    // Without stored bytes the node's pointer becomes null, replacing what it held.
    node.StrategyOnClick = StrategyOnClick ? Map().Deserialize<Strategies::Strategy>(*StrategyOnClick) : nullptr;
}

}  // namespace ZEMTFramework::Core
