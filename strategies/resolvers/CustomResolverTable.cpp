// The custom-frame registrations, and the first group of them.
#include "strategies/nodes/ActionNodeResolvers.h"
#include "strategies/nodes/LogicNodeResolvers.h"
#include "strategies/resolvers/CustomResolverList.h"
#include "strategies/resolvers/StrategyResolvers.h"

namespace ZEMTFramework::Core {

void AddGraphCustomResolvers(std::vector<CustomResolverEntry>& out) {
    ZEMT_CUSTOM_RESOLVERS_GRAPH(ZEMT_CUSTOM_RESOLVER_ENTRY)
}

void ResolversMap::InitCustomResolvers() {
    std::vector<CustomResolverEntry> entries;
    AddGraphCustomResolvers(entries);
    AddValueCustomResolvers(entries);
    AddEngineCustomResolvers(entries);
    // Each entry feeds three tables: resolver by type, resolver by type code, and type info by
    // type code. ByType and ByCode are moved out, so an entry no longer holds its resolvers after
    // its turn; Info is only copied and stays readable throughout.
    for (auto& e : entries) {
        typeToCustomResolver.emplace(e.Type, std::move(e.ByType));
        typeCodeToCustomResolver.emplace(e.Info.TypeCode, std::move(e.ByCode));
        getTypeIndexToType.emplace(e.Info.TypeCode, e.Info);
    }
}

}  // namespace ZEMTFramework::Core
