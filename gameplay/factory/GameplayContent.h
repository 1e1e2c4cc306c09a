#pragma once
// Makes the course's scene behaviours nameable in scene and template files
// ({"type": "TakeScreenshot"}).
namespace Parkour {
void RegisterGameplayBehaviours();
// The course's scriptable asset kinds (ScriptableObjects.json types).
void RegisterGameplayAssetTypes();
}  // namespace Parkour
