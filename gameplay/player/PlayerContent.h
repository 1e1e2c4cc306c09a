#pragma once
// Makes the character components and the player's behaviours nameable in
// content.
namespace Parkour {
void RegisterPlayerBehaviours();
// The player's variable kinds, for the scriptable assets.
void RegisterPlayerAssetTypes();
}  // namespace Parkour
