#pragma once
// Adds the framework's and the app services' asset types to the asset
// catalogue and makes the global data object create the timer store of
// "/timers.json".
namespace DunroFramework {
void RegisterDunroTypes();
}
