#pragma once
// The story's look at the scene: the screens open now and the behaviours it
// watches, found frame after frame without a walk of the whole scene.
#include <vector>

#include "engine/scene/SceneLookup.h"

namespace game {

// The first T on an active object of the scene (a screen that is open), or null.
template <class T>
T* OpenOne(const engine::Scene& scene) {
    const std::vector<T*>& open = engine::SceneLookup<T>::Shared().Find(scene);
    return open.empty() ? nullptr : open.front();
}

// Every T on an active object of the scene.
template <class T>
const std::vector<T*>& ActiveOnes(const engine::Scene& scene) {
    return engine::SceneLookup<T>::Shared().Find(scene);
}

// Every T in the scene, on active objects or not.
template <class T>
const std::vector<T*>& EveryOne(const engine::Scene& scene) {
    return engine::SceneLookup<T>::Shared().Find(scene, true);
}

}  // namespace game
