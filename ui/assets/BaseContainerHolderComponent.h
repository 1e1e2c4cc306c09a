#pragma once
// A component that holds the entity containers whose entities carry a given
// component type (the draw rules of a reward, ...). The list is gathered at
// edit time from every container asset of the project and stored with the
// asset; at run time it is only read.
#include <functional>
#include <vector>

#include "components/base/EntityTags.h"
#include "core/bridge/EntityContainer.h"
#include "core/types/BaseComponent.h"

namespace ZEMTFramework::Engine {

// The editor's list of every entity-container asset. The editor tooling sets
// the source; the running game has none, and asking logs an error.
class EntityContainerAssets {
public:
    using Source = std::function<std::vector<EntityContainer*>()>;
    static void SetSource(Source source);
    static std::vector<EntityContainer*> All();
};

ZEMT_DOC(Doc::ZEMT, Doc::Containers, Doc::Holder, "base of components that hold an asset container")
template <class T>
class BaseContainerHolderComponent : public Core::BaseComponent {
public:
    std::vector<EntityContainer*> containers;

    // The first container whose index is `index`; a missing entry never matches.
    bool TryGetContainerByID(int index, EntityContainer*& container) const {
        for (EntityContainer* c : containers)
            if (!IsMissing(c) && c->ContainerIndex() == index) {
                container = c;
                return true;
            }
        container = nullptr;
        return false;
    }
    EntityContainer* GetFirstOrDefault() const { return containers.empty() ? nullptr : containers.front(); }

    // Edit time: the containers, presets left out, that carry a T and are
    // not marked to be ignored in their own list.
    std::vector<EntityContainer*> GetContainers() const {
        std::vector<EntityContainer*> found;
        for (EntityContainer* c : EntityContainerAssets::All()) {
            if (IsMissing(c) || dynamic_cast<PresetContainer*>(c) || !c->template IsHaveComponent<T>()) continue;
            bool ignored = false;
            for (ComponentBluePrint* bp : c->Holder().components)
                if (!IsMissing(bp) &&
                    dynamic_cast<Components::IgnoreReferenceContainerTagComponent*>(bp->GetZEMTComponent()))
                    ignored = true;
            if (!ignored) found.push_back(c);
        }
        return found;
    }
    // The editor's validation hook.
    virtual bool IsValid() {
        containers = GetContainers();
        return true;
    }
};

}  // namespace ZEMTFramework::Engine
