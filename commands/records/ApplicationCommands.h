#pragma once
// The application's focus and pause state, as the engine reports them.
#include "commands/records/RecordRefs.h"
#include "core/base/Attributes.h"

namespace Commands {

ZEMT_DOC(Doc::GameLogic, Doc::Input, "the application gained or lost focus")
struct ApplicationFocusChangedCommand : ZEMTFramework::Core::IGlobalCommand {
    bool HasFocus = false;
};

ZEMT_DOC(Doc::GameLogic, Doc::Input, "the application was paused or resumed")
struct ApplicationPauseChangedCommand : ZEMTFramework::Core::IGlobalCommand {
    bool IsPaused = false;
};

}  // namespace Commands
