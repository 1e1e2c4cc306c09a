#pragma once
// A system of the remote-configuration state's entity that reads one key of
// the remote configuration when it is ready.
#include "engine/base/Task.h"

namespace Systems {

class IConfigParserSystem {
public:
    virtual ~IConfigParserSystem() = default;
    virtual engine::Task<> ParseConfig() = 0;
};

}  // namespace Systems
