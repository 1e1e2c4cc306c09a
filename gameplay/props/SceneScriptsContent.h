#pragma once
// Makes the seats, areas, the cable car and the scene utility scripts
// nameable in scene and template files.
namespace Parkour {
void RegisterSceneScriptBehaviours();
}  // namespace Parkour
