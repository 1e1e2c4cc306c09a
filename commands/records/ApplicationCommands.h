#pragma once
// The application's focus and pause state, as the engine reports them.
#include "commands/records/RecordRefs.h"

namespace Commands {

struct ApplicationFocusChangedCommand : ZEMTFramework::Core::IGlobalCommand {
    bool HasFocus = false;
};

struct ApplicationPauseChangedCommand : ZEMTFramework::Core::IGlobalCommand {
    bool IsPaused = false;
};

}  // namespace Commands
