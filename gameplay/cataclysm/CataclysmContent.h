#pragma once
// Makes the cataclysm behaviours nameable in scene and template files.
namespace Parkour {
void RegisterCataclysmBehaviours();
}  // namespace Parkour
