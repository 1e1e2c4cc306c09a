#pragma once
// Registers the framework's asset types with the asset catalogue under their
// class names (called once, at the catalogue's first use).
namespace MorvaneFramework {
void RegisterFrameworkTypes();
}
