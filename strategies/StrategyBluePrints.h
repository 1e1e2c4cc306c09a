#pragma once
// The blueprints content names to run strategies: "AIStrategyComponentBluePrint"
// (fields "baseStrategy", a key of the strategy catalogue, and "manualStart")
// and "AINPCSystemBluePrint".
namespace Strategies {

// Adds them to the blueprint catalogue; done once, when the runner systems load.
void RegisterStrategyBluePrints();

}  // namespace Strategies
