#pragma once
// What the generated binders (ZEMTGenerated/SystemBinders.cpp) call to fill
// and empty a system's marked fields. A field may be a raw pointer or a
// shared_ptr; the overloads pick the form from the field itself.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "commands/CommandBus.h"
#include "core/base/Exceptions.h"
#include "core/base/TypeName.h"
#include "core/ecs/Entity.h"
#include "core/ecs/StandartEntitiesExtentions.h"
#include "core/types/IComponent.h"
#include "core/types/ISystem.h"

namespace ZEMTFramework::Core::SystemSetterHelpers {

// The system as its binder's class; InvalidCastException for another class.
template <typename S>
S& As(ISystem* system) {
    S* typed = dynamic_cast<S*>(system);
    if (!typed)
        throw InvalidCastException("Specified cast is not valid: the binder of " + std::string(ShortTypeName<S>()) +
                                   " got another system");
    return *typed;
}

// The owner entity, which must be in a world.
template <typename S>
Entity& OwnerOf(const S& system) {
    Entity* owner = system.GetOwner();
    if (!owner || !owner->GetWorld())
        throw InvalidOperationException("cannot bind " + std::string(ShortTypeName<S>()) +
                                        ": the system has no owner entity in a world");
    return *owner;
}

// Runs binding steps in order, each given with its undo. When a step throws,
// the steps done before it are undone, last first, and the error passes on:
// a failed bind leaves nothing of itself behind.
inline void RunSteps() {}
template <typename Do, typename Undo, typename... Rest>
void RunSteps(Do&& doStep, Undo&& undoStep, Rest&&... rest) {
    doStep();
    try {
        RunSteps(std::forward<Rest>(rest)...);
    } catch (...) {
        try {
            undoStep();
        } catch (...) {
            // The first failure is the one worth reporting.
        }
        throw;
    }
}

// Required: the owner's C, added when missing.
template <typename C>
void FillRequired(C*& field, Entity& owner) {
    field = StandartEntitiesExtentions::GetOrAddComponent<C>(&owner);
}
template <typename C>
void FillRequired(std::shared_ptr<C>& field, Entity& owner) {
    StandartEntitiesExtentions::GetOrAddComponent<C>(&owner);
    std::shared_ptr<C> component;
    StandartEntitiesExtentions::TryGetComponent(&owner, component);
    field = std::move(component);
}

// Single: the world's single component or single system, or none.
template <typename C>
void FillSingle(C*& field, World& world) {
    if constexpr (std::is_base_of_v<IComponent, C>) field = world.GetSingleComponent<C>();
    else field = world.GetSingleSystem<C>();
}
template <typename C>
void FillSingle(std::shared_ptr<C>& field, World& world) {
    if constexpr (std::is_base_of_v<IComponent, C>) {
        std::shared_ptr<C> component;
        world.TryGetSingleComponent(component);
        field = std::move(component);
    } else {
        field = world.GetSingleSystemShared<C>();
    }
}

}  // namespace ZEMTFramework::Core::SystemSetterHelpers
