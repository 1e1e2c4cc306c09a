/*
 * Holds one process-wide source function and calls it afresh for each request; without a source, a
 * request logs an error and yields an empty list.
 */
#include "ui/assets/BaseContainerHolderComponent.h"

#include "core/base/ZEMTDebug.h"

namespace ZEMTFramework::Engine {

namespace {
// Built on first use, so setting the source does not depend on static initialisation order.
EntityContainerAssets::Source& CurrentSource() {
    static EntityContainerAssets::Source source;
    return source;
}
}  // namespace

void EntityContainerAssets::SetSource(Source source) { CurrentSource() = std::move(source); }

std::vector<EntityContainer*> EntityContainerAssets::All() {
    if (!CurrentSource()) {
        Core::ZEMTDebug::LogError("dont use soProvider runtime");
        return {};
    }
    return CurrentSource()();
}

}  // namespace ZEMTFramework::Engine
