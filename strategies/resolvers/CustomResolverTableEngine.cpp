// A group of the custom-frame registrations (CustomResolverList.h).
#include "strategies/nodes/LibraryNodeResolvers.h"
#include "strategies/nodes/NodeLibraryResolvers.h"
#include "strategies/resolvers/CustomResolverList.h"
#include "strategies/resolvers/StrategyResolvers.h"

namespace ZEMTFramework::Core {

void AddEngineCustomResolvers(std::vector<CustomResolverEntry>& out) {
    ZEMT_CUSTOM_RESOLVERS_ENGINE(ZEMT_CUSTOM_RESOLVER_ENTRY)
}

}  // namespace ZEMTFramework::Core
