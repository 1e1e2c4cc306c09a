#pragma once
// The game effects as content names them.

namespace Gameplay {

// The effect asset kinds (ScriptableObjects.json types) and behaviours.
void RegisterGameEffectAssetTypes();
void RegisterGameEffectBehaviours();

}  // namespace Gameplay
