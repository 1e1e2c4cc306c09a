#pragma once
// Whether an ad of a type can be shown now, asked of world 0. A world
// without the ads request provider (no wrapper, or one not set up yet)
// counts as "not ready" rather than a failed lookup.
#include "commands/records/AdTypes.h"

namespace Systems {

bool IsAdsAvailable(AdType type);

}  // namespace Systems
