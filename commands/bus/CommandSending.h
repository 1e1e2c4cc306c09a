#pragma once
// The send operations of the command bus: a global command to one world or
// to every world, a local command to one entity. They keep no state: each
// finds the registry of the command type for the target world and hands the
// command over; every reaction has run when the call returns.
#include "commands/bus/CommandInterfaces.h"
#include "commands/bus/GlobalCommandListener.h"
#include "commands/bus/LocalCommandListener.h"
#include "core/ecs/Ecs.h"

namespace ZEMTFramework::Core {

template <GlobalCommandType T>
void World::Command(const T& command) {
    GlobalCommandListener<T>::Invoke(GetIndex(), command);
}

// Registers the reactor with this world's listener of T.
template <GlobalCommandType T>
void World::AddGlobalReactCommand(IReactGlobalCommand<T>* reactor) {
    GlobalCommandListener<T>::AddListener(GetIndex(), reactor);
}

// Removes every registration of the reactor from this world's listener of T
// (making an empty listener if there was none).
template <GlobalCommandType T>
void World::RemoveGlobalReactCommand(IReactGlobalCommand<T>* reactor) {
    GlobalCommandListener<T>::RemoveListener(GetIndex(), reactor);
}

// Dropped, without a trace, while the entity is paused or dead.
template <LocalCommandType T>
void Entity::Command(const T& command) {
    if (isPaused) return;
    if (!isAlive) return;
    if (!world) return;
    LocalCommandListener<T>::Invoke(world->GetIndex(), index, command);
}

}  // namespace ZEMTFramework::Core
