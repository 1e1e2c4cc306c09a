#pragma once
// Physics contacts and trigger crossings, sent by the collision provider on
// a view to its actor's entity. Local only. The engine objects they carry
// are valid for the delivery; a reactor copies what it needs.
#include "commands/records/RecordRefs.h"

namespace Commands {

// A 3D contact started. The provider leaves Owner and Target empty.
struct CollisionCommand : ZEMTFramework::Core::ICommand {
    const engine::Collision* Collision = nullptr;
    ZEMTFramework::Core::Entity* Owner = nullptr;
    ZEMTFramework::Core::Entity* Target = nullptr;
};

// A 2D contact started.
struct Collision2dCommand : ZEMTFramework::Core::ICommand {
    const engine::Collision2D* Collision = nullptr;
    ZEMTFramework::Core::Entity* Owner = nullptr;
    ZEMTFramework::Core::Entity* Target = nullptr;
};

// A 3D contact ended.
struct CollisionExitCommand : ZEMTFramework::Core::ICommand {
    const engine::Collision* Collision = nullptr;
    ZEMTFramework::Core::Entity* Owner = nullptr;
    ZEMTFramework::Core::Entity* Target = nullptr;
};

// A 2D contact ended.
struct Collision2dExitCommand : ZEMTFramework::Core::ICommand {
    const engine::Collision2D* Collision = nullptr;
    ZEMTFramework::Core::Entity* Owner = nullptr;
    ZEMTFramework::Core::Entity* Target = nullptr;
};

// Another collider entered / left a 3D trigger on the provider's object.
struct TriggerEnterCommand : ZEMTFramework::Core::ICommand {
    engine::Collider* Collider = nullptr;
};
struct TriggerExitCommand : ZEMTFramework::Core::ICommand {
    engine::Collider* Collider = nullptr;
};

// The same for 2D triggers.
struct Trigger2dEnterCommand : ZEMTFramework::Core::ICommand {
    engine::Collider2D* Collider = nullptr;
};
struct Trigger2dExitCommand : ZEMTFramework::Core::ICommand {
    engine::Collider2D* Collider = nullptr;
};

}  // namespace Commands
