#pragma once
// World commands: changes of a world deferred to the end of the frame, and
// the release of an entity's actor. The world systems on "WorldService" only
// queue what they receive and carry it out at the world's pre-finish update.
#include <memory>

#include "commands/records/RecordRefs.h"
#include "core/base/Attributes.h"

namespace Commands {

// Add `Component` to `Entity` at the end of the frame. The record owns the
// component until the world takes it, since nothing else holds it meanwhile.
struct AddZemtComponentWorldCommand : ZEMTFramework::Core::IGlobalCommand {
    std::shared_ptr<ZEMTFramework::Core::IComponent> Component;
    ZEMTFramework::Core::Entity* Entity = nullptr;
};

// Take `Component` off its owner entity at the end of the frame. The
// component may have been removed (and its slot reused) by then: the reactor
// tests that it is still alive and attached before removing it.
struct RemoveZemtComponentWorldCommand : ZEMTFramework::Core::IGlobalCommand {
    ZEMTFramework::Core::IComponent* Component = nullptr;
};

// Destroy `Entity` at the end of the frame.
struct DestroyEntityWorldCommand : ZEMTFramework::Core::IGlobalCommand {
    ZEMTFramework::Core::Entity* Entity = nullptr;
};

// The actor (engine-side body) of an entity being destroyed is released.
// Sent locally to the entity itself by its destruction; the type is also a
// global command, which nothing sends.
struct DeleteActorCommand : ZEMTFramework::Core::IGlobalCommand {
    ZEMTFramework::Core::Actor* Actor = nullptr;
};

// An actor's view is going away, so its asset references and poolable views
// can be released. No system reacts to it.
ZEMT_DOC(Doc::Actor, Doc::Visual, "the view of an actor was disposed")
struct ActorViewDisposedCommand : ZEMTFramework::Core::IGlobalCommand {
    ZEMTFramework::Core::Actor* Actor = nullptr;
};

}  // namespace Commands
