#pragma once
// What every mediation wrapper answers, so another ad SDK can stand behind
// the same commands and requests.
#include "commands/bus/CommandInterfaces.h"
#include "commands/bus/RequestProvider.h"
#include "commands/records/AdCommands.h"

namespace Systems {

class IGlobalAdsSystem
    : public ZEMTFramework::Core::IReactGlobalCommand<Commands::InitAdSDKCommand>,
      public ZEMTFramework::Core::IReactGlobalCommand<Commands::ShowAdCommand>,
      public ZEMTFramework::Core::IReactGlobalCommand<Commands::HideBannerAdCommand>,
      public ZEMTFramework::Core::IRequestProvider<bool, Commands::RequestIsAdsAvailableCommand>,
      public ZEMTFramework::Core::IRequestProvider<AdRect, Commands::RequestBannerSizeInPixelsCommand> {};

}  // namespace Systems
