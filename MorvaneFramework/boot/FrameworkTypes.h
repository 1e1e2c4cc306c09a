#pragma once
// Registers the framework's asset types with the asset catalogue under their
// class names. The game's boot calls it before the catalogue is loaded; a
// second call registers the same factories again.
namespace MorvaneFramework {
void RegisterFrameworkTypes();
}
