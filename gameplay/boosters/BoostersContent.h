#pragma once
// Makes the booster behaviours nameable in scene and template files.
namespace Parkour {
void RegisterBoosterBehaviours();
}
