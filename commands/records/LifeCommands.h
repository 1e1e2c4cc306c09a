#pragma once
// An entity's life: the entity learns that it has died. Local only.
#include "commands/records/RecordRefs.h"
#include "core/base/Attributes.h"

namespace Commands {

// The entity has died. Death itself is the IsDeadTagComponent on the
// entity; nothing in this game sends or reacts to the command.
ZEMT_DOC(Doc::Death, Doc::GameLogic, "tells an entity that it has died")
struct IsDeadCommand : ZEMTFramework::Core::ICommand {};

}  // namespace Commands
