#pragma once
// Records of the framework's self-test.
#include "commands/records/RecordRefs.h"

namespace Commands {

// Global command, and also the payload and answer of the self-test requests.
struct StressTestGlobalCommand : ZEMTFramework::Core::IGlobalCommand {
    bool Param = false;
};

struct StressTestLocalCommand : ZEMTFramework::Core::ICommand {
    bool Param = false;
};

}  // namespace Commands
