#pragma once
// An entity's view: spawn it again, move it to another layer. Local only.
#include "commands/records/RecordRefs.h"

namespace Commands {

struct RespawnViewCommand : ZEMTFramework::Core::ICommand {};

struct SetLayerCommand : ZEMTFramework::Core::ICommand {
    int LayerIndex = 0;
};

}  // namespace Commands
