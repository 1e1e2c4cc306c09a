#pragma once
// What the game-flow state systems share: a service looked up in the
// locator, with a warning naming the reader when the boot did not make it
// (the step that needs it is then passed over), and the analytics events
// they send to world 0.
#include <string>
#include <string_view>
#include <typeinfo>

#include "commands/CommandBus.h"
#include "commands/records/AnalyticsCommands.h"
#include "core/base/TypeName.h"
#include "core/base/ZEMTDebug.h"
#include "game/services/ServiceLocator.h"

namespace Systems {

template <typename T>
T* StateService(std::string_view reader) {
    T* service = Game::ServiceLocator::TryGet<T>();
    if (!service)
        ZEMTFramework::Core::ZEMTDebug::LogWarning(std::string(reader) + ": no service " +
                                                   std::string(ZEMTFramework::Core::ShortTypeName<T>()) +
                                                   "; its step is skipped");
    return service;
}

inline void StateAnalytics(std::string_view eventName) {
    ZEMTFramework::Core::EntityManager::Command(Commands::AnalyticsEventCommand{.EventName = std::string(eventName)},
                                                0);
}

}  // namespace Systems
