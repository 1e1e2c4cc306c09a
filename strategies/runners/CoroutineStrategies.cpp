/*
 * Prepares the holder's strategies once, then executes them on each custom update; a null holder
 * or null list entry is skipped.
 */
#include "strategies/runners/CoroutineStrategies.h"

namespace Strategies {

void ExecuteStrategiesByCoroutineSystem::InitSystem() {
    if (!strategiesForCoroutineUpdateHolder) return;
    // Read only here, so later changes to UpdatePeriod do not alter the interval.
    interval = strategiesForCoroutineUpdateHolder->UpdatePeriod;
    for (const auto& strategy : strategiesForCoroutineUpdateHolder->Strategies)
        if (strategy) strategy->Init();
}

void ExecuteStrategiesByCoroutineSystem::UpdateCustom() {
    if (!strategiesForCoroutineUpdateHolder) return;
    for (const auto& strategy : strategiesForCoroutineUpdateHolder->Strategies)
        if (strategy) strategy->Execute(GetOwner());
}

}  // namespace Strategies
