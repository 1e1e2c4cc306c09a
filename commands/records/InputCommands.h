#pragma once
// Input-action notices, sent to every alive entity that carries the input
// listener tag, in every world. Marked global as well, but only sent
// locally. `Index` is the id of the action's input identifier. `Context` is
// the input system's callback context, valid for the delivery.
#include "commands/records/RecordRefs.h"
#include "core/base/Attributes.h"

namespace Commands {

// The action started.
ZEMT_DOC(Doc::Input, "an input action started")
struct InputStartedCommand : ZEMTFramework::Core::IGlobalCommand {
    int Index = 0;
    const engine::InputCallbackContext* Context = nullptr;
};

// The action performed.
ZEMT_DOC(Doc::Input, "an input action was performed")
struct InputPerformedCommand : ZEMTFramework::Core::IGlobalCommand {
    int Index = 0;
    const engine::InputCallbackContext* Context = nullptr;
};

// The action is held (once per listener update), with the context of its
// latest performed notice.
ZEMT_DOC(Doc::Input, "an input action changed")
struct InputCommand : ZEMTFramework::Core::IGlobalCommand {
    int Index = 0;
    const engine::InputCallbackContext* Context = nullptr;
};

// The action ended (cancelled).
ZEMT_DOC(Doc::Input, "an input action ended")
struct InputEndedCommand : ZEMTFramework::Core::IGlobalCommand {
    int Index = 0;
    const engine::InputCallbackContext* Context = nullptr;
};

}  // namespace Commands
