#pragma once
// Announcements that a component came to or left an entity, so that systems
// can keep their own lists of such components instead of searching for them.
// The framework never announces by itself: a component (from its AfterInit
// or Dispose) or the system that adds or removes it calls these.
//
// Global forms go to the owner's world (every subscribed system of that
// world hears them), local forms to the owner entity (only its own
// subscribed systems hear them, and not while it is paused or dead). The
// by-type forms announce a component under a base class or interface of its
// own, and send nothing for a component that is not one.
#include "commands/CommandBus.h"
#include "commands/records/ComponentReactCommands.h"
#include "core/base/Exceptions.h"
#include "core/ecs/Entity.h"
#include "core/types/IComponent.h"

namespace ZEMTFramework::Core {

class ComponentExtentions {
public:
    template <typename T>
    static void AddComponentReactLocal(T* component) {
        OwnerOf(component)->Command(Commands::AddComponentReactLocalCommand<T>(component));
    }
    template <typename T>
    static void RemoveComponentReactLocal(T* component) {
        OwnerOf(component)->Command(Commands::RemoveComponentReactLocalCommand<T>(component));
    }
    template <typename T>
    static void AddComponentReactGlobal(T* component) {
        WorldOf(component)->Command(Commands::AddComponentReactGlobalCommand<T>(component));
    }
    template <typename T>
    static void RemoveComponentReactGlobal(T* component) {
        WorldOf(component)->Command(Commands::RemoveComponentReactGlobalCommand<T>(component));
    }

    template <typename T>
    static void ComponentReactByTypeLocal(IComponent* component) {
        if (T* value = dynamic_cast<T*>(component))
            OwnerOf(component)->Command(Commands::ComponentReactByTypeCommand<T>(value));
    }
    template <typename T>
    static void RemoveComponentReactByTypeLocal(IComponent* component) {
        if (T* value = dynamic_cast<T*>(component))
            OwnerOf(component)->Command(Commands::RemoveComponentReactByTypeCommand<T>(value));
    }
    template <typename T>
    static void ComponentReactByTypeGlobal(IComponent* component) {
        if (T* value = dynamic_cast<T*>(component))
            WorldOf(component)->Command(Commands::ComponentReactByTypeGlobalCommand<T>(value));
    }
    template <typename T>
    static void RemoveComponentReactByTypeGlobal(IComponent* component) {
        if (T* value = dynamic_cast<T*>(component))
            WorldOf(component)->Command(Commands::RemoveComponentReactByTypeGlobalCommand<T>(value));
    }

    // The ContainerIndex of the entity's ActorContainerID, or 0 without one.
    static int GetContainerIndex(const Entity* entity);

private:
    static Entity* OwnerOf(const IHaveOwner* component) {
        if (!component) throw ArgumentNullException("component");
        Entity* owner = component->GetOwner();
        if (!owner) throw InvalidOperationException("the component has no owner entity");
        return owner;
    }
    static World* WorldOf(const IHaveOwner* component) {
        World* world = OwnerOf(component)->GetWorld();
        if (!world) throw InvalidOperationException("the component's owner entity has no world");
        return world;
    }
};

}  // namespace ZEMTFramework::Core
