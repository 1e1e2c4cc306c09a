#pragma once
// The mini-game modes' behaviours as scene and template files name them.
namespace Gameplay {
void RegisterModeBehaviours();
}
