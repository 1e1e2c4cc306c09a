#pragma once
// The game services' asset lookups (game/services/ServiceAssets.h) answered
// from the scriptable framework's assets: settings are its variables,
// actions its scriptable actions, and the store is the global data's
// key-value save. The assets must outlive the services.
#include "MorvaneFramework/Fwd.h"
#include "game/services/ServiceAssets.h"

namespace MorvaneFramework {

Game::ServiceAssets ServiceAssetsFrom(const ScriptableAssets& assets);

}  // namespace MorvaneFramework
