#pragma once
// Makes the character components and the player's behaviours nameable in
// content.
namespace Parkour {
void RegisterPlayerBehaviours();
}  // namespace Parkour
