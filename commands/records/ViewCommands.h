#pragma once
// An entity's view: spawn it again, move it to another layer. Local only.
#include "commands/records/RecordRefs.h"
#include "core/base/Attributes.h"

namespace Commands {

ZEMT_DOC(Doc::Visual, Doc::Actor, "asks to spawn the entity's view anew")
struct RespawnViewCommand : ZEMTFramework::Core::ICommand {};

struct SetLayerCommand : ZEMTFramework::Core::ICommand {
    int LayerIndex = 0;
};

}  // namespace Commands
