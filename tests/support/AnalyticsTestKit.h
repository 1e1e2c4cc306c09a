#pragma once
// Listeners that keep the analytics event names a world hears, in order:
// a system to add to an entity, or a bare listener for worlds set up by hand.
#include <string>
#include <vector>

#include "commands/bus/CommandInterfaces.h"
#include "commands/records/AnalyticsCommands.h"
#include "core/ecs/BaseSystem.h"
#include "core/ecs/Entity.h"

namespace TestSupport {

struct AnalyticsHeard : ZEMTFramework::Core::BaseSystem,
                        ZEMTFramework::Core::IReactGlobalCommand<Commands::AnalyticsEventCommand> {
    std::vector<std::string> heard;
    void InitSystem() override {}
    void CommandGlobalReact(const Commands::AnalyticsEventCommand& c) override { heard.push_back(c.EventName); }
};

// Owned by whatever entity the test names.
class AnalyticsProbe : public ZEMTFramework::Core::IReactGlobalCommand<Commands::AnalyticsEventCommand> {
public:
    void CommandGlobalReact(const Commands::AnalyticsEventCommand& command) override {
        names.push_back(command.EventName);
    }
    ZEMTFramework::Core::Entity* GetOwner() const override { return owner; }
    void SetOwner(ZEMTFramework::Core::Entity* e) override { owner = e; }
    ZEMTFramework::Core::Entity* owner = nullptr;
    std::vector<std::string> names;
};

}  // namespace TestSupport
