#pragma once
// Physics contacts and trigger crossings, sent by the collision provider on
// a view to its actor's entity. Local only. The engine objects they carry
// are valid for the delivery; a reactor copies what it needs.
#include "commands/records/RecordRefs.h"
#include "core/base/Attributes.h"

namespace Commands {

// A 3D contact started. The provider leaves Owner and Target empty.
ZEMT_DOC(Doc::Physics, "a collision began")
struct CollisionCommand : ZEMTFramework::Core::ICommand {
    const engine::Collision* Collision = nullptr;
    ZEMTFramework::Core::Entity* Owner = nullptr;
    ZEMTFramework::Core::Entity* Target = nullptr;
};

// A 2D contact started.
ZEMT_DOC(Doc::Physics, "a 2D collision began")
struct Collision2dCommand : ZEMTFramework::Core::ICommand {
    const engine::Collision2D* Collision = nullptr;
    ZEMTFramework::Core::Entity* Owner = nullptr;
    ZEMTFramework::Core::Entity* Target = nullptr;
};

// A 3D contact ended.
ZEMT_DOC(Doc::Physics, "a collision ended")
struct CollisionExitCommand : ZEMTFramework::Core::ICommand {
    const engine::Collision* Collision = nullptr;
    ZEMTFramework::Core::Entity* Owner = nullptr;
    ZEMTFramework::Core::Entity* Target = nullptr;
};

// A 2D contact ended.
ZEMT_DOC(Doc::Physics, "a 2D collision ended")
struct Collision2dExitCommand : ZEMTFramework::Core::ICommand {
    const engine::Collision2D* Collision = nullptr;
    ZEMTFramework::Core::Entity* Owner = nullptr;
    ZEMTFramework::Core::Entity* Target = nullptr;
};

// Another collider entered / left a 3D trigger on the provider's object.
ZEMT_DOC(Doc::Physics, "something entered a trigger")
struct TriggerEnterCommand : ZEMTFramework::Core::ICommand {
    engine::Collider* Collider = nullptr;
};
ZEMT_DOC(Doc::Physics, "something left a trigger")
struct TriggerExitCommand : ZEMTFramework::Core::ICommand {
    engine::Collider* Collider = nullptr;
};

// The same for 2D triggers.
ZEMT_DOC(Doc::Physics, "something entered a 2D trigger")
struct Trigger2dEnterCommand : ZEMTFramework::Core::ICommand {
    engine::Collider2D* Collider = nullptr;
};
ZEMT_DOC(Doc::Physics, "something left a 2D trigger")
struct Trigger2dExitCommand : ZEMTFramework::Core::ICommand {
    engine::Collider2D* Collider = nullptr;
};

}  // namespace Commands
