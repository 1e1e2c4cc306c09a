/*
 * Gathers deferred link callbacks in one component per object and runs them when that object
 * wakes, logging paths that resolve to nothing.
 */
#include "gameplay/content/ContentLinks.h"

#include <limits>

#include "core/base/ZEMTDebug.h"
#include "engine/ui/UIJson.h"

namespace Parkour {

ContentLinks& ContentLinks::Of(engine::GameObject& object) {
    // Reusing the component keeps the object's links in a single list.
    if (auto* links = object.GetComponent<ContentLinks>()) return *links;
    // Woken before every other behaviour of the object and its children.
    engine::ExecutionOrder::Set<ContentLinks>(std::numeric_limits<int>::min());
    return *object.AddComponent<ContentLinks>();
}

engine::GameObject* ContentLinks::FindObject(engine::GameObject& self, const std::string& path,
                                             const std::string& where) {
    engine::GameObject* found = engine::UILinks::Resolve(&self, path);
    if (!found) LogMissing(where, "no object at \"" + path + "\"");
    return found;
}

void ContentLinks::LogMissing(const std::string& where, const std::string& what) {
    ZEMTFramework::Core::ZEMTDebug::LogError("[Content] " + where + ": " + what);
}

void ContentLinks::Awake() {
    // Runs in the order added; a link added after this point is not applied by it.
    for (const Apply& apply : links_) apply(*gameObject());
}

}  // namespace Parkour
