// A group of the custom-frame registrations (CustomResolverList.h).
#include "strategies/nodes/ActionNodeResolvers.h"
#include "strategies/nodes/LogicNodeResolvers.h"
#include "strategies/resolvers/CustomResolverList.h"
#include "strategies/resolvers/StrategyResolvers.h"

namespace ZEMTFramework::Core {

void AddEngineCustomResolvers(std::vector<CustomResolverEntry>& out) {
    ZEMT_CUSTOM_RESOLVERS_ENGINE(ZEMT_CUSTOM_RESOLVER_ENTRY)
}

}  // namespace ZEMTFramework::Core
