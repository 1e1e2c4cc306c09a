#pragma once
// Makes the level props and the effect manager nameable in content.
namespace Parkour {
void RegisterPropBehaviours();
// The effect and popup channel kinds, for the scriptable assets.
void RegisterFxAssetTypes();
}  // namespace Parkour
