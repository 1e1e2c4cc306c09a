/*
 * Switches an entity between view ready and not ready. Both directions update the tag first, then
 * collect the entity's view-dependent parts and call them, so a part that checks the tag during
 * its call sees the new state.
 */
#include "components/view/AfterViewService.h"

#include <memory>
#include <vector>

#include "commands/CommandBus.h"
#include "components/view/ViewReadyTagComponent.h"
#include "core/base/Exceptions.h"
#include "core/ecs/ComponentProvider.h"
#include "core/ecs/Entity.h"
#include "core/types/EntityInterfaces.h"

namespace ZEMTFramework::Core {

namespace {

// The entity's view-dependent components, then its systems, taken before any
// is called and held, so a call that changes the entity cannot free the
// next one.
std::vector<std::shared_ptr<void>> ViewParts(Entity* entity, std::vector<IInitAfterView*>& parts) {
    std::vector<std::shared_ptr<void>> keep;
    World* world = entity->GetWorld();
    for (const int hash : entity->GetComponents()) {
        std::shared_ptr<IComponent> c = world->GetComponentProvider(hash)->GetIComponentShared(entity->GetIndex());
        // The cast selects the parts that implement the interface; parts gets the raw pointer to
        // call, and keep the shared pointer that owns it.
        if (auto* part = dynamic_cast<IInitAfterView*>(c.get())) {
            parts.push_back(part);
            keep.push_back(c);
        }
    }
    // Systems are appended after the components, which fixes the call order for both callers.
    for (const std::shared_ptr<ISystem>& s : entity->GetSystems())
        if (auto* part = dynamic_cast<IInitAfterView*>(s.get())) {
            parts.push_back(part);
            keep.push_back(s);
        }
    return keep;
}

}  // namespace

void AfterViewService::ProcessAfterView(Entity* entity, engine::GameObject* view) {
    if (!entity) throw ArgumentNullException("entity");
    Components::ViewReadyTagComponent* tag =
        ComponentProvider<Components::ViewReadyTagComponent>::Of(entity).AddComponent(
            entity->GetIndex(), std::make_shared<Components::ViewReadyTagComponent>());
    // Set before the calls below, so InitAfterView can already read the view from the tag.
    tag->View = view;
    std::vector<IInitAfterView*> parts;
    // keep is not read again but must outlive the loop, because parts holds raw pointers.
    const auto keep = ViewParts(entity, parts);
    for (IInitAfterView* part : parts) part->InitAfterView();
}

void AfterViewService::ProcessReset(Entity* entity, engine::GameObject* /*view*/) {
    if (!entity) throw ArgumentNullException("entity");
    auto& tags = ComponentProvider<Components::ViewReadyTagComponent>::Of(entity);
    // An entity whose view was not declared ready has no tag to remove, yet its parts still get
    // Reset.
    if (tags.Has(entity->GetIndex())) tags.RemoveComponent(entity->GetIndex());
    std::vector<IInitAfterView*> parts;
    const auto keep = ViewParts(entity, parts);
    for (IInitAfterView* part : parts) part->Reset();
}

}  // namespace ZEMTFramework::Core
