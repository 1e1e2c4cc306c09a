#pragma once
// Adds the app services' asset types to the framework's asset catalogue and
// makes the global data object create the timer store of "/timers.json".
namespace DunroFramework {
void RegisterDunroTypes();
}
